#include "SamplesCommand.h"

#include "StandardOutput.h"
#include "samplelog/SampleLogReader.h"
#include "window/Texts.h"

#include <QString>

#include <cstdio>
#include <cstring>

namespace tinctara {
namespace {

QString ReadFailureText(const LogReadFailure &failure) {
    using Cause = LogReadFailure::Cause;
    switch (failure.cause) {
    case Cause::SystemError:
        break;
    case Cause::Directory:
        return QStringLiteral("it is a folder");
    case Cause::Fifo:
        return QStringLiteral("it is a FIFO, not a file");
    case Cause::Device:
        return QStringLiteral("it is a device, not a file");
    case Cause::OtherKind:
        return QStringLiteral("it is not a regular file");
    case Cause::Changed:
        return QStringLiteral("it changed while it was read");
    }
    // strerror would follow LC_MESSAGES; the line must read the same everywhere.
    const char *description = strerrordesc_np(failure.error);
    return description != nullptr ? QString(description)
                                  : QStringLiteral("Unknown error %1").arg(failure.error);
}

void WriteLine(std::FILE *stream, const QString &text) {
    std::fprintf(stream, "%s\n", text.toUtf8().constData());
}

std::string RecordLine(const SampleRecord &record) {
    std::string line =
        record.date + ' ' + record.time + ' ' + record.input.hex + ' ' + record.output.hex;
    if (!record.comment.empty()) {
        line += ' ' + record.comment;
    }
    return line + '\n';
}

} // namespace

std::optional<PaletteFormat> SamplesPaletteFormat(const std::string &name) {
    if (name == "gpl") {
        return PaletteFormat::Gimp;
    }
    if (name == "css") {
        return PaletteFormat::Css;
    }
    return std::nullopt;
}

int PrintSamples(std::optional<PaletteFormat> palette, int unreadableStatus) {
    SampleLogReader reader(SamplesLogName);
    std::optional<LogReadFailure> failure = reader.open();
    while (!failure && !reader.complete()) {
        failure = reader.indexOlder();
    }
    std::optional<PaletteComposer> composer;
    if (!failure && palette) {
        composer.emplace(*palette, PaletteSides::Both);
        WriteOut(composer->header("ColorSMP"));
    }
    if (!failure) {
        failure = reader.visit(0, reader.size(), [&composer](size_t, const SampleRecord &record) {
            WriteOut(composer ? composer->entries(record) : RecordLine(record));
        });
    }
    if (!failure && composer) {
        WriteOut(composer->footer());
    }
    if (failure) {
        std::fflush(stdout);
        WriteLine(stderr, TerminalLine(QStringLiteral("cannot read the sample log %1: %2")
                                           .arg(SamplesLogName, ReadFailureText(*failure))));
        return unreadableStatus;
    }
    if (const size_t skipped = reader.skippedLines(); skipped > 0) {
        WriteLine(stderr, TerminalLine(QStringLiteral("%1: %2 %3 skipped: part of no whole record")
                                           .arg(SamplesLogName)
                                           .arg(skipped)
                                           .arg(skipped == 1 ? "line" : "lines")));
    }
    return 0;
}

} // namespace tinctara

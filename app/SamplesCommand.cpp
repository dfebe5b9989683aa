#include "SamplesCommand.h"

#include "StandardOutput.h"
#include "samplelog/SampleLogReader.h"
#include "samples/SamplesTexts.h"
#include "window/Texts.h"

#include <QString>

#include <algorithm>
#include <cstdio>

namespace tinctara {
namespace {

// A field as one column of a line: a tab in it, which only a hand-edited log can hold, becomes a
// blank, so that the tabs between fields are the only ones.
std::string Field(std::string text) {
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

// Tabs between the fields: the locale's date and time may hold blanks ("2:07:09 PM").
std::string RecordLine(const SampleRecord &record) {
    return Field(record.date) + '\t' + Field(record.time) + '\t' + record.input.hex + '\t' +
           record.output.hex + '\t' + Field(record.comment) + '\n';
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
    // Indexing goes on until the reader is complete, because the visit below takes its range from
    // reader.size().
    while (!failure && !reader.complete()) {
        failure = reader.indexOlder();
    }
    std::optional<PaletteComposer> composer;
    // The header waits for the indexing, so a log that fails before then puts nothing on stdout.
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
        // Records written before the failure may still be in stdout's buffer; the flush puts them
        // ahead of the error line on a shared terminal.
        std::fflush(stdout);
        WriteErrorLine(TerminalLine(UnreadableLogText(SamplesLogName, *failure)));
        return unreadableStatus;
    }
    if (const size_t skipped = reader.skippedLines(); skipped > 0) {
        WriteErrorLine(TerminalLine(QString(SamplesLogName) + QStringLiteral(": ") +
                                    SkippedLinesText(skipped)));
    }
    return 0;
}

} // namespace tinctara

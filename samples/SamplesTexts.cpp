/*
 * Builds the window's and the command line's sentences from plain values, keeping no state. Both
 * failure sentences end in the system's words: the one for an unreadable log reaches
 * SystemErrorText through LogReadFailureText, the one for a failed export calls it directly.
 */
#include "SamplesTexts.h"

#include <cstring>

namespace tinctara {
// strerror would follow LC_MESSAGES; the line must read the same everywhere.
QString SystemErrorText(int error) {
    const char *description = strerrordesc_np(error);
    return description != nullptr ? QString(description)
                                  : QStringLiteral("Unknown error %1").arg(error);
}

QString LogReadFailureText(const LogReadFailure &failure) {
    using Cause = LogReadFailure::Cause;
    switch (failure.cause) {
    case Cause::SystemError:
        // Only this cause takes its words from the errno in failure.error, so it leaves the switch
        // for the return below; the others never look at that number.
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
    return SystemErrorText(failure.error);
}

QString UnreadableLogText(const QString &fileName, const LogReadFailure &failure) {
    // Both values go into one arg call, which fills the markers in a single pass: a file name that
    // itself holds "%2" stays as it is, where a second chained arg would write the reason into it.
    return QStringLiteral("cannot read the sample log %1: %2")
        .arg(fileName, LogReadFailureText(failure));
}

QString SkippedLinesText(size_t skipped) {
    return QStringLiteral("%1 %2 skipped: part of no whole record")
        .arg(skipped)
        .arg(skipped == 1 ? "line" : "lines");
}

QString SamplesStatusText(size_t records, size_t skipped, int indexedPercent, bool searching) {
    // The parts are appended in a fixed order: 1 record, 3 skipped, 40 and true give "1 record; 3
    // lines skipped: part of no whole record; reading older records: 40 %; searching".
    QString text = QStringLiteral("%1 %2").arg(records).arg(records == 1 ? "record" : "records");
    if (skipped > 0) {
        text += QStringLiteral("; ") + SkippedLinesText(skipped);
    }
    if (indexedPercent < 100) {
        text += QStringLiteral("; reading older records: %1 %").arg(indexedPercent);
    }
    if (searching) {
        text += QStringLiteral("; searching");
    }
    return text;
}

QString DisagreeingSideText(int red, int green, int blue, int value) {
    return QStringLiteral("Written otherwise beside the hex text: components %1, %2, %3, "
                          "24-bit value %4")
        .arg(red)
        .arg(green)
        .arg(blue)
        .arg(value);
}

QString SamplesWindowTitle(const QString &fileName) {
    return QStringLiteral("Samples - ") + fileName;
}

QString ExportFailureText(const QString &path, int error) {
    return QStringLiteral("cannot write the palette %1: %2").arg(path, SystemErrorText(error));
}

} // namespace tinctara

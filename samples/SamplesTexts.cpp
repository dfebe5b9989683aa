/*
 * Puts together the sentences that the Samples window and its export present. The literals are
 * marked for the translators and looked up at run time by SamplesWords in the same context,
 * "tinctara::Samples". Where a count decides the wording, the singular or plural source text is
 * picked first, the translation call fills in %n, and arg then fills %1 and up, so names and
 * filter texts are inserted last.
 */
#include "SamplesTexts.h"

#include "desktop/DesktopTexts.h"

#include <QCoreApplication>

namespace tinctara {
QString LogReadFailureText(const LogReadFailure &failure) {
    using Cause = LogReadFailure::Cause;
    // SystemError alone leaves the switch and is put into words from failure.error; the other
    // causes are told without it.
    switch (failure.cause) {
    case Cause::SystemError:
        break;
    case Cause::Directory:
        return SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "it is a folder"));
    case Cause::Fifo:
        return SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "it is a FIFO, not a file"));
    case Cause::Device:
        return SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "it is a device, not a file"));
    case Cause::OtherKind:
        return SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "it is not a regular file"));
    case Cause::Changed:
        return SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "it changed while it was read"));
    }
    return SystemErrorText(failure.error);
}

// Both values go in by one arg call, which makes a single pass: a file named "a%2.log" keeps its
// "%2". Two chained calls would replace it with the cause.
QString UnreadableLogText(const QString &fileName, const LogReadFailure &failure) {
    return SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "cannot read the sample log %1: %2"))
        .arg(fileName, LogReadFailureText(failure));
}

// Choosing the form for 1 here keeps the English right when no translation is loaded, as the
// source text is then shown with %n filled in.
QString SkippedLinesText(size_t skipped) {
    return SamplesWords(
        skipped == 1
            ? QT_TRANSLATE_N_NOOP("tinctara::Samples", "%n line skipped: part of no whole record")
            : QT_TRANSLATE_N_NOOP("tinctara::Samples", "%n lines skipped: part of no whole record"),
        skipped);
}

// The text has to be marked for this very context, or a translation cannot be found; the source
// text itself is then returned.
QString SamplesWords(const char *text) {
    return QCoreApplication::translate("tinctara::Samples", text);
}

// translate puts n in place of %n and uses it to choose the plural form of the target language. It
// takes an int, hence the cast.
QString SamplesWords(const char *text, size_t n) {
    return QCoreApplication::translate("tinctara::Samples", text, nullptr, static_cast<int>(n));
}

// Adds a part only when it has something to say. 1200 records, 1 skipped line, 40 % indexed and 3
// matches at 25 % give "1200 records; 1 line skipped: part of no whole record; reading older
// records: 40 %; 3 matches so far, searching: 25 %".
QString SamplesStatusText(const SamplesStatus &status) {
    QString text =
        SamplesWords(status.records == 1 ? QT_TRANSLATE_N_NOOP("tinctara::Samples", "%n record")
                                         : QT_TRANSLATE_N_NOOP("tinctara::Samples", "%n records"),
                     status.records);
    if (status.skipped > 0) {
        text += QStringLiteral("; ") + SkippedLinesText(status.skipped);
    }
    if (status.indexedPercent < 100) {
        text +=
            SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "; reading older records: %1 %"))
                .arg(status.indexedPercent);
    }
    if (status.filtered && status.searching) {
        text += SamplesWords(status.matches == 1
                                 ? QT_TRANSLATE_N_NOOP("tinctara::Samples",
                                                       "; %n match so far, searching: %1 %")
                                 : QT_TRANSLATE_N_NOOP("tinctara::Samples",
                                                       "; %n matches so far, searching: %1 %"),
                             status.matches)
                    .arg(status.searchedPercent);
    } else if (status.filtered) {
        text += SamplesWords(status.matches == 1
                                 ? QT_TRANSLATE_N_NOOP("tinctara::Samples", "; %n match")
                                 : QT_TRANSLATE_N_NOOP("tinctara::Samples", "; %n matches"),
                             status.matches);
    }
    return text;
}

// Puts the filter's result first, so that it is heard before the other counts. Once the search is
// done the plural follows all records and not the matches, as %n stands for the records: 12
// matches among 1200 give "12 of 1200 records match 'red'".
QString SpokenStatusText(const SamplesStatus &status, const QString &filter) {
    QString text;
    if (status.filtered && status.searching) {
        //: %n: the records found so far; %1: the filter's text; %2: how far the search has come
        text =
            SamplesWords(status.matches == 1
                             ? QT_TRANSLATE_N_NOOP("tinctara::Samples",
                                                   "%n record matches '%1' so far, searching: %2 %")
                             : QT_TRANSLATE_N_NOOP("tinctara::Samples",
                                                   "%n records match '%1' so far, searching: %2 %"),
                         status.matches)
                .arg(filter, QString::number(status.searchedPercent));
    } else if (status.filtered) {
        //: %n: the records in the log; %1: those that match; %2: the filter's text
        text = SamplesWords(
                   status.records == 1
                       ? QT_TRANSLATE_N_NOOP("tinctara::Samples", "%1 of %n record matches '%2'")
                       : QT_TRANSLATE_N_NOOP("tinctara::Samples", "%1 of %n records match '%2'"),
                   status.records)
                   .arg(QString::number(status.matches), filter);
    } else {
        text = SamplesWords(status.records == 1
                                ? QT_TRANSLATE_N_NOOP("tinctara::Samples", "%n record")
                                : QT_TRANSLATE_N_NOOP("tinctara::Samples", "%n records"),
                            status.records);
    }
    // arg works on the new part alone, before it is appended: the filter's text already in the
    // line may hold "%1" and must stay as typed.
    if (status.indexedPercent < 100) {
        text +=
            SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "; reading older records: %1 %"))
                .arg(status.indexedPercent);
    }
    if (status.skipped > 0) {
        text += QStringLiteral("; ") + SkippedLinesText(status.skipped);
    }
    return text;
}

QString ExportedText(size_t records, const QString &fileName) {
    //: %n: the records written; %1: the palette's file name
    return SamplesWords(records == 1
                            ? QT_TRANSLATE_N_NOOP("tinctara::Samples", "Exported %n record to %1")
                            : QT_TRANSLATE_N_NOOP("tinctara::Samples", "Exported %n records to %1"),
                        records)
        .arg(fileName);
}

QString RowMenuName(const QString &dateTime) {
    //: %1: the date and time of the record the menu acts on
    return SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "Record of %1")).arg(dateTime);
}

// Chained calls work here because a number cannot bring in a new marker; each call fills the
// lowest one left.
QString DisagreeingSideText(int red, int green, int blue, int value) {
    return SamplesWords(
               QT_TRANSLATE_NOOP("tinctara::Samples",
                                 "Written otherwise beside the hex text: components %1, %2, %3, "
                                 "24-bit value %4"))
        .arg(red)
        .arg(green)
        .arg(blue)
        .arg(value);
}

QString SamplesWindowTitle(const QString &fileName) {
    return SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "Samples - %1")).arg(fileName);
}

QString ExportFailureText(const QString &path, int error) {
    return SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "cannot write the palette %1: %2"))
        .arg(path, SystemErrorText(error));
}

QString ExportOverLogText(const QString &path) {
    return SamplesWords(
               QT_TRANSLATE_NOOP("tinctara::Samples",
                                 "cannot write the palette %1: it is the sample log it is made of"))
        .arg(path);
}

// Gives the file name alone; ReplaceDetailText adds the folder in the same message box.
QString ReplaceQuestionText(const QString &fileName) {
    return SamplesWords(
               QT_TRANSLATE_NOOP(
                   "tinctara::Samples",
                   "A file named \u201c%1\u201d already exists. Do you want to replace it?"))
        .arg(fileName);
}

QString ReplaceDetailText(const QString &folderName) {
    return SamplesWords(
               QT_TRANSLATE_NOOP(
                   "tinctara::Samples",
                   "The file already exists in \u201c%1\u201d. Replacing it will overwrite "
                   "its contents."))
        .arg(folderName);
}

QString ReplaceButtonCaption() {
    return SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "&Replace"));
}

// Under a filter the export passes the share searched here, not the share indexed.
QString ExportReadingText(int indexedPercent) {
    return SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "Reading the older records: %1 %"))
        .arg(indexedPercent);
}

// The plural follows total, which is %n: "Writing 5000 of 12000 records". written is filled in
// afterwards.
QString ExportWritingText(size_t written, size_t total) {
    return SamplesWords(total == 1
                            ? QT_TRANSLATE_N_NOOP("tinctara::Samples", "Writing %1 of %n record")
                            : QT_TRANSLATE_N_NOOP("tinctara::Samples", "Writing %1 of %n records"),
                        total)
        .arg(written);
}

} // namespace tinctara

#pragma once

// Every word the Samples window shows, and the words for a sample log that cannot be read,
// which the command line prints too. They live here rather than in window/Texts.h because the
// Samples window sits below the main window and reaches none of its headers; the main window's
// own entry that opens it keeps its caption there.

#include "samplelog/LogReadFailure.h"

#include <QString>
#include <QtGlobal>

#include <cstddef>

namespace tinctara {

// The Samples window's words (context "tinctara::Samples") in the user's language; with n, the
// catalogue's plural form for n of a text with %n. The source has one text for one and one for
// more, each of which a catalogue gives in all of its language's forms, so that English needs
// no catalogue.
QString SamplesWords(const char *text);
QString SamplesWords(const char *text, size_t n);

// Why the log could not be read, as one clause: "it is a folder", "Permission denied".
QString LogReadFailureText(const LogReadFailure &failure);

// "cannot read the sample log ColorSMP.CSV: it is a folder".
QString UnreadableLogText(const QString &fileName, const LogReadFailure &failure);

// "1 line skipped: part of no whole record", "2 lines ...".
QString SkippedLinesText(size_t skipped);

// What the status line tells of the log.
struct SamplesStatus {
    size_t records = 0;
    size_t skipped = 0;
    int indexedPercent = 100; // of the file's bytes, while older records are read
    bool filtered = false;
    size_t matches = 0;        // under a filter, the records found so far
    bool searching = false;    // ... while it still has records to look at
    int searchedPercent = 100; // of the file's bytes, newest first
};

// The status line: the records, the skipped lines, while the index grows its progress, and
// under a filter the matches found so far and how far the search has come.
QString SamplesStatusText(const SamplesStatus &status);

// The status as a screen reader says it, what matters first: "5 records", "1 of 5 records match
// 'blue'", under a filter still searching "2 records match 'blue' so far, searching: 40 %".
QString SpokenStatusText(const SamplesStatus &status, const QString &filter);

// Told where the user is once an export has written its file: "Exported 3 records to
// palette.gpl".
QString ExportedText(size_t records, const QString &fileName);

// A row's menu as a screen reader names it: "Record of 2024/03/05 14:07:09".
QString RowMenuName(const QString &dateTime);

// How a record's side that disagrees with itself is marked.
QString DisagreeingSideText(int red, int green, int blue, int value);

// "Samples - ColorSMP.CSV".
QString SamplesWindowTitle(const QString &fileName);

//~ menu samples
inline constexpr const char *FilterLabelCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "&Filter:");
//: what the filter box matches: records whose comment contains its text
inline constexpr const char *FilterPlaceholder =
    QT_TRANSLATE_NOOP("tinctara::Samples", "comment contains");
//~ menu samples
inline constexpr const char *ExportButtonCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "&Export...");

// The columns, left to right.
inline constexpr const char *CommentColumnTitle = QT_TRANSLATE_NOOP("tinctara::Samples", "Comment");
inline constexpr const char *DateTimeColumnTitle =
    QT_TRANSLATE_NOOP("tinctara::Samples", "Date and Time");
inline constexpr const char *InputHexColumnTitle =
    QT_TRANSLATE_NOOP("tinctara::Samples", "Input RRGGBB");
//: the input colour as one 24-bit decimal value
inline constexpr const char *InputValueColumnTitle =
    QT_TRANSLATE_NOOP("tinctara::Samples", "Input 24-bit");
inline constexpr const char *OutputHexColumnTitle =
    QT_TRANSLATE_NOOP("tinctara::Samples", "Output RRGGBB");
//: the output colour as one 24-bit decimal value
inline constexpr const char *OutputValueColumnTitle =
    QT_TRANSLATE_NOOP("tinctara::Samples", "Output 24-bit");

// A row's context menu.
//~ menu row
inline constexpr const char *UseInputCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "Use &Input Colour");
//~ menu row
inline constexpr const char *UseOutputCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "Use &Output Colour");
//~ menu row
inline constexpr const char *CopyInputCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "Copy I&nput Colour");
//~ menu row
inline constexpr const char *CopyOutputCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "Copy O&utput Colour");
//~ menu row-copy
inline constexpr const char *CopyHexFormCaption = QT_TRANSLATE_NOOP("tinctara::Samples", "&RRGGBB");
//: the value: the colour as one 24-bit decimal number, red in the low byte
//~ menu row-copy
inline constexpr const char *CopyValueFormCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "&24-bit Value");
//~ menu row-copy
inline constexpr const char *CopyComponentsFormCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "R, G, &B");

// The export dialog.
inline constexpr const char *ExportDialogTitle =
    QT_TRANSLATE_NOOP("tinctara::Samples", "Export Samples");
//~ menu export
inline constexpr const char *ExportFormatCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "F&ormat:");
inline constexpr const char *GimpFormatCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "GIMP palette (.gpl)");
inline constexpr const char *CssFormatCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "CSS custom properties (.css)");
inline constexpr const char *RrggbbFormatCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "RRGGBB text (.txt)");
//~ menu export
inline constexpr const char *ExportSidesCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "&Colours:");
inline constexpr const char *InputSideCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "Input colours");
inline constexpr const char *OutputSideCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "Output colours");
inline constexpr const char *BothSidesCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "Input and output colours");
//~ menu export
inline constexpr const char *SelectedOnlyCaption =
    QT_TRANSLATE_NOOP("tinctara::Samples", "&Selected rows only");
//~ menu export
inline constexpr const char *ExportFileCaption = QT_TRANSLATE_NOOP("tinctara::Samples", "&File:");
//~ menu export
inline constexpr const char *BrowseCaption = QT_TRANSLATE_NOOP("tinctara::Samples", "&Browse...");

// "cannot write the palette /tmp/x.gpl: Permission denied".
QString ExportFailureText(const QString &path, int error);
// Export refuses to write over the log it is made of.
QString ExportOverLogText(const QString &path);

// Asked before a file is replaced, as the desktop's save dialogs ask.
QString ReplaceQuestionText(const QString &fileName);
QString ReplaceDetailText(const QString &folderName);
QString ReplaceButtonCaption();

// The export's progress: the older records read first when every row goes out, then the
// records written.
QString ExportReadingText(int indexedPercent);
QString ExportWritingText(size_t written, size_t total);

} // namespace tinctara

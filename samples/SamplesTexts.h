#pragma once

// Every word the Samples window shows, and the words for a sample log that cannot be read,
// which the command line prints too. They live here rather than in window/Texts.h because the
// Samples window sits below the main window and reaches none of its headers; the main window's
// own entry that opens it keeps its caption there.

#include "samplelog/LogReadFailure.h"

#include <QString>

namespace tinctara {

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

// How a record's side that disagrees with itself is marked.
QString DisagreeingSideText(int red, int green, int blue, int value);

// "Samples - ColorSMP.CSV".
QString SamplesWindowTitle(const QString &fileName);

inline constexpr const char *FilterLabelCaption = "&Filter:";
inline constexpr const char *FilterPlaceholder = "comment contains";
inline constexpr const char *ExportButtonCaption = "&Export...";

// The columns, left to right.
inline constexpr const char *CommentColumnTitle = "Comment";
inline constexpr const char *DateTimeColumnTitle = "Date and Time";
inline constexpr const char *InputHexColumnTitle = "Input RRGGBB";
inline constexpr const char *InputValueColumnTitle = "Input 24-bit";
inline constexpr const char *OutputHexColumnTitle = "Output RRGGBB";
inline constexpr const char *OutputValueColumnTitle = "Output 24-bit";

// A row's context menu.
inline constexpr const char *UseInputCaption = "Use &Input Colour";
inline constexpr const char *UseOutputCaption = "Use &Output Colour";
inline constexpr const char *CopyInputCaption = "Copy I&nput Colour";
inline constexpr const char *CopyOutputCaption = "Copy O&utput Colour";
inline constexpr const char *CopyHexFormCaption = "&RRGGBB";
inline constexpr const char *CopyValueFormCaption = "&24-bit Value";
inline constexpr const char *CopyComponentsFormCaption = "R, G, &B";

// The export dialog.
inline constexpr const char *ExportDialogTitle = "Export Samples";
inline constexpr const char *ExportFormatCaption = "F&ormat:";
inline constexpr const char *GimpFormatCaption = "GIMP palette (.gpl)";
inline constexpr const char *CssFormatCaption = "CSS custom properties (.css)";
inline constexpr const char *RrggbbFormatCaption = "RRGGBB text (.txt)";
inline constexpr const char *ExportSidesCaption = "&Colours:";
inline constexpr const char *InputSideCaption = "Input colours";
inline constexpr const char *OutputSideCaption = "Output colours";
inline constexpr const char *BothSidesCaption = "Input and output colours";
inline constexpr const char *SelectedOnlyCaption = "&Selected rows only";
inline constexpr const char *ExportFileCaption = "&File:";
inline constexpr const char *BrowseCaption = "&Browse...";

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

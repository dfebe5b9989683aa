#pragma once

// Every word the window and the program show a user, in the bytes users already know: messages
// are one line, Japanese first and English after, and a caption marks its access key with "&".
// Control names and accessible names stay with the controls they name.

#include "model/HexText.h"
#include "picking/PickFailure.h"
#include "samplelog/SampleLogFailure.h"

#include <QString>

namespace tinctara {

// "Tinctara Ver  " and the project's version, two spaces between.
QString WindowCaption();

// The message for a hex text that BTN_FF refuses; empty for None.
QString HexRefusalText(HexRefusal refusal);

// The message naming the sample log that could not be written, and why.
QString SampleLogFailureText(const SampleLogFailure &failure);

// The message for a pick from the screen that gave no colour.
QString PickFailureText(PickFailure reason);

// A message as the terminal the program was started from shows it.
QString TerminalLine(const QString &message);

// What the layout pass puts into CommentTXT.
inline constexpr const char *DefaultComment = "Comment to Log-Write";

inline constexpr const char *ClipboardRefusalText =
    "クリップボードの内容は色ではありません clipboard holds no colour";
inline constexpr const char *DropRefusalText =
    "ドロップされたデータは色ではありません dropped data holds no colour";

// The captions the layout pass gives the buttons and the check box.
inline constexpr const char *BTN_FFCaption = "&F FFto255/1677";
inline constexpr const char *BTN_1677to255Caption = "&1 1677to255";
inline constexpr const char *BTN_255to1677Caption = "&2 255to1677";
inline constexpr const char *ExitBTNCaption = "Exit &X";
inline constexpr const char *DarkBTNCaption = "Black Tune &B";
inline constexpr const char *BrightBTNCaption = "White Tune &W";
inline constexpr const char *BrightLogCHKCaption = "WTune Logistic &L";
inline constexpr const char *WriteFileBTNCaption = "Write to Log &R";

// The swatch menu's entries, which show their keys as shortcuts rather than with "&".
inline constexpr const char *PickFromScreenCaption = "Pick from Screen";
inline constexpr const char *PasteColourCaption = "Paste Colour";
inline constexpr const char *CopyHexCaption = "Copy RRGGBB";
inline constexpr const char *CopyValueCaption = "Copy 24-bit Value";
inline constexpr const char *CopyComponentsCaption = "Copy R, G, B";
// Opens the Samples window, whose own words are in samples/SamplesTexts.h.
inline constexpr const char *OpenSamplesCaption = "Samples...";

// What a screen reader says of a swatch's fill, in all three notations.
QString SwatchDescription(int red, int green, int blue, const QString &value, const QString &hex);

} // namespace tinctara

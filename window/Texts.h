#pragma once

// Every word the window and the program show a user, in the bytes users already know: messages
// are one line, Japanese first and English after, and a caption marks its access key with "&".
// Control names and accessible names stay with the controls they name.

#include "model/HexText.h"
#include "model/Rgb.h"
#include "picking/PickFailure.h"
#include "samplelog/SampleLogFailure.h"

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <optional>

namespace tinctara {

// The window's words marked with QT_TRANSLATE_NOOP("Texts", ...), in the language of the
// translation installed, as they are where none is.
QString WindowText(const char *text);

// "Tinctara Ver  " and the project's version, two spaces between.
QString WindowCaption();

// The message for a hex text that BTN_FF refuses; empty for None.
QString HexRefusalText(HexRefusal refusal);

// The message naming the sample log that could not be written, and why.
QString SampleLogFailureText(const SampleLogFailure &failure);

// The message for a pick from the screen that gave no colour.
QString PickFailureText(PickFailure failure);

// Said when C or Ctrl+C ends a pick that no window follows (--pick --print): the colour is
// printed as Return prints it, and the clipboard is left to its owner.
QString PickCopyWithoutWindowText();

// A message as the terminal the program was started from shows it.
QString TerminalLine(const QString &message);

// What the layout pass puts into CommentTXT.
inline constexpr const char *DefaultComment = "Comment to Log-Write";

inline constexpr const char *ClipboardRefusalText =
    QT_TRANSLATE_NOOP("Texts", "クリップボードの内容は色ではありません clipboard holds no colour");
inline constexpr const char *DropRefusalText = QT_TRANSLATE_NOOP(
    "Texts", "ドロップされたデータは色ではありません dropped data holds no colour");

// The captions the layout pass gives the buttons and the check box.
inline constexpr const char *BTN_FFCaption = "&F FFto255/1677";
inline constexpr const char *BTN_1677to255Caption = "&1 1677to255";
inline constexpr const char *BTN_255to1677Caption = "&2 255to1677";
inline constexpr const char *ExitBTNCaption = "Exit &X";
inline constexpr const char *DarkBTNCaption = "Black Tune &B";
inline constexpr const char *BrightBTNCaption = "White Tune &W";
inline constexpr const char *BrightLogCHKCaption = "WTune Logistic &L";
inline constexpr const char *WriteFileBTNCaption = "Write to Log &R";

// What each control does, shown when the pointer rests on it, in English as the captions are;
// a button's or the check box's names its access key, an input box's the key that takes it.
inline constexpr const char *InRedSLDToolTip =
    QT_TRANSLATE_NOOP("Texts", "Red of the input colour, 0 to 255");
inline constexpr const char *InGreenSLDToolTip =
    QT_TRANSLATE_NOOP("Texts", "Green of the input colour, 0 to 255");
inline constexpr const char *InBlueSLDToolTip =
    QT_TRANSLATE_NOOP("Texts", "Blue of the input colour, 0 to 255");
inline constexpr const char *InFFTXTToolTip =
    QT_TRANSLATE_NOOP("Texts", "The input colour as six hex digits RRGGBB;\n"
                               "Enter or F FFto255/1677 (Alt+F) takes them");
inline constexpr const char *BTN_FFToolTip =
    QT_TRANSLATE_NOOP("Texts", "F FFto255/1677 (Alt+F): takes the six hex digits\n"
                               "in the box beside it as the input colour");
//: the value: the colour as one 24-bit decimal number
inline constexpr const char *In1677TXTToolTip =
    QT_TRANSLATE_NOOP("Texts", "The input colour as one 24-bit value, red in the low byte;\n"
                               "Enter or 1 1677to255 (Alt+1) takes it");
inline constexpr const char *BTN_1677to255ToolTip =
    QT_TRANSLATE_NOOP("Texts", "1 1677to255 (Alt+1): takes the 24-bit value\n"
                               "in the box beside it as the input colour");
inline constexpr const char *InRedTXTToolTip =
    QT_TRANSLATE_NOOP("Texts", "Red of the input colour, 0 to 255;\n"
                               "Enter or 2 255to1677 (Alt+2) takes the three boxes");
inline constexpr const char *InGreenTXTToolTip =
    QT_TRANSLATE_NOOP("Texts", "Green of the input colour, 0 to 255;\n"
                               "Enter or 2 255to1677 (Alt+2) takes the three boxes");
inline constexpr const char *InBlueTXTToolTip =
    QT_TRANSLATE_NOOP("Texts", "Blue of the input colour, 0 to 255;\n"
                               "Enter or 2 255to1677 (Alt+2) takes the three boxes");
inline constexpr const char *BTN_255to1677ToolTip =
    QT_TRANSLATE_NOOP("Texts", "2 255to1677 (Alt+2): takes red, green and blue\n"
                               "in the three boxes beside it as the input colour");
// The swatches' usage, the whole of their tool tips until a line is added after it.
inline constexpr const char *InCLRPICToolTip =
    QT_TRANSLATE_NOOP("Texts", "The input colour. Right button, Menu key or Shift+F10: the menu\n"
                               "to pick a colour from the screen, paste one, or copy this one.\n"
                               "Drag it out to copy it; a colour dropped here becomes the input");
inline constexpr const char *OutCLRPICToolTip =
    QT_TRANSLATE_NOOP("Texts", "The output colour. Right button, Menu key or Shift+F10: the menu\n"
                               "to copy this one, or to pick or paste an input colour.\n"
                               "Drag it out to copy it");
inline constexpr const char *OutRedTXTToolTip =
    QT_TRANSLATE_NOOP("Texts", "Red of the output colour, which the brightness slider tunes");
inline constexpr const char *OutGreenTXTToolTip =
    QT_TRANSLATE_NOOP("Texts", "Green of the output colour, which the brightness slider tunes");
inline constexpr const char *OutBlueTXTToolTip =
    QT_TRANSLATE_NOOP("Texts", "Blue of the output colour, which the brightness slider tunes");
inline constexpr const char *Out1677TXTToolTip =
    QT_TRANSLATE_NOOP("Texts", "The output colour as one 24-bit value, red in the low byte");
inline constexpr const char *OutFFTXTToolTip =
    QT_TRANSLATE_NOOP("Texts", "The output colour as six hex digits RRGGBB");
inline constexpr const char *DarkBTNToolTip =
    QT_TRANSLATE_NOOP("Texts", "Black Tune (Alt+B): the brightness slider tunes the output\n"
                               "towards black, from its right end, where the output is the input");
inline constexpr const char *BrightBTNToolTip =
    QT_TRANSLATE_NOOP("Texts", "White Tune (Alt+W): the brightness slider tunes the output\n"
                               "towards white; with WTune Logistic on, the slider moves to\n"
                               "its neutral place, where the output is the input");
inline constexpr const char *BrightSLDToolTip = QT_TRANSLATE_NOOP(
    "Texts", "Brightness: the output is the input colour tuned by this slider,\n"
             "towards white (at start and after White Tune) or black (Black Tune)");
inline constexpr const char *BrightLogCHKToolTip =
    QT_TRANSLATE_NOOP("Texts", "WTune Logistic (Alt+L): White Tune bends each component\n"
                               "along a curve when on, moves it straight to white when off");
inline constexpr const char *CommentTXTToolTip =
    QT_TRANSLATE_NOOP("Texts", "The comment Write to Log writes with the two colours");
inline constexpr const char *WriteFileBTNToolTip = QT_TRANSLATE_NOOP(
    "Texts", "Write to Log (Alt+R): appends the comment, the date and time and\n"
             "both colours to ColorSMP.TXT and ColorSMP.CSV in the working folder");
inline constexpr const char *ExitBTNToolTip =
    QT_TRANSLATE_NOOP("Texts", "Exit (Alt+X): closes the window");

// The swatch menu's entries, each with its access key marked by "&": in the caption where it
// holds the letter, else after it in brackets, as desktops mark a key that a caption lacks.
//~ menu swatch
inline constexpr const char *PickFromScreenCaption =
    QT_TRANSLATE_NOOP("Texts", "&Pick from Screen");
//~ menu swatch
inline constexpr const char *PasteColourCaption = QT_TRANSLATE_NOOP("Texts", "Paste Colour (&V)");
//~ menu swatch
inline constexpr const char *CopyHexCaption = QT_TRANSLATE_NOOP("Texts", "Copy RRGGBB (&H)");
//: the value: the colour as one 24-bit decimal number, red in the low byte
//~ menu swatch
inline constexpr const char *CopyValueCaption =
    QT_TRANSLATE_NOOP("Texts", "Copy 24-bit Value (&D)");
//~ menu swatch
inline constexpr const char *CopyComponentsCaption = QT_TRANSLATE_NOOP("Texts", "&Copy R, G, B");
// The submenu that moves the brightness slider to a contrast target, and its three targets.
//: "Tune" as a verb: move the brightness slider until the contrast reaches a target
//~ menu swatch
inline constexpr const char *TuneForContrastCaption =
    QT_TRANSLATE_NOOP("Texts", "&Tune for Contrast");
//~ menu contrast
inline constexpr const char *BodyTextTargetCaption = QT_TRANSLATE_NOOP("Texts", "&Body Text 4.5:1");
//~ menu contrast
inline constexpr const char *LargeTextTargetCaption = QT_TRANSLATE_NOOP("Texts", "&Large Text 3:1");
//~ menu contrast
inline constexpr const char *EnhancedTargetCaption = QT_TRANSLATE_NOOP("Texts", "&Enhanced 7:1");
// Opens the Samples window, whose own words are in samples/SamplesTexts.h.
//~ menu swatch
inline constexpr const char *OpenSamplesCaption = QT_TRANSLATE_NOOP("Texts", "&Samples...");
// The Tune for Contrast submenu's check entry that holds its targets for every vision, and the
// entry that opens the Vision window, whose own words are in vision/VisionTexts.h.
inline constexpr const char *EveryVisionCaption = QT_TRANSLATE_NOOP("Texts", "For Every &Vision");
inline constexpr const char *OpenVisionCaption = QT_TRANSLATE_NOOP("Texts", "V&ision...");

// The swatch menus' last entry, and the box it opens: the version, the licence and the links.
//~ menu swatch
inline constexpr const char *AboutCaption = QT_TRANSLATE_NOOP("Texts", "A&bout Tinctara");
inline constexpr const char *AboutTitle = QT_TRANSLATE_NOOP("Texts", "About Tinctara");
QString AboutText();

// The note at Write to Log once both records are written.
inline constexpr const char *WrittenToLogNote =
    QT_TRANSLATE_NOOP("Texts", "Written to ColorSMP.TXT and ColorSMP.CSV");

// Told where the user is after an action: a colour from outside taken as the input colour, its
// RRGGBB and name, "Input colour FF8000, ≈ dark orange", and the contrast Tune for Contrast
// reached, "Output tuned to 4.53:1".
QString InputColourToldText(Rgb colour);
QString TunedToldText(double ratio);
// What the brightness slider makes at each of its steps: "Output colour FF8000, ≈ dark orange".
QString OutputColourToldText(Rgb colour);

// The help window that F1 opens in either window: every key and mouse action, and the manual.
inline constexpr const char *HelpTitle = QT_TRANSLATE_NOOP("Texts", "Tinctara Help");
struct HelpRow {
    const char *keys;
    const char *action;
};
inline constexpr HelpRow HelpRows[] = {
    {QT_TRANSLATE_NOOP("Texts", "Alt+F, Alt+1, Alt+2, or Enter in the box"),
     QT_TRANSLATE_NOOP("Texts", "take the hex text, the 24-bit value or the three components")},
    {QT_TRANSLATE_NOOP("Texts", "Alt+B, Alt+W"),
     QT_TRANSLATE_NOOP("Texts", "Black Tune, White Tune of the output colour")},
    {QT_TRANSLATE_NOOP("Texts", "Alt+L"), QT_TRANSLATE_NOOP("Texts", "WTune Logistic")},
    {QT_TRANSLATE_NOOP("Texts", "Alt+R"),
     QT_TRANSLATE_NOOP("Texts", "Write to Log: ColorSMP.TXT and ColorSMP.CSV")},
    {QT_TRANSLATE_NOOP("Texts", "Alt+X"), QT_TRANSLATE_NOOP("Texts", "Exit")},
    {QT_TRANSLATE_NOOP("Texts", "Click on the background or a swatch"),
     QT_TRANSLATE_NOOP("Texts", "lay the window out for its size again")},
    {QT_TRANSLATE_NOOP("Texts", "Right button, Menu key or Shift+F10 on a swatch"),
     QT_TRANSLATE_NOOP("Texts", "the swatch menu")},
    {QT_TRANSLATE_NOOP("Texts", "P, V in the swatch menu"),
     QT_TRANSLATE_NOOP("Texts", "Pick from Screen, Paste Colour")},
    {QT_TRANSLATE_NOOP("Texts", "H, D, C, A in the swatch menu"),
     QT_TRANSLATE_NOOP("Texts", "copy as RRGGBB, 24-bit value, R, G, B, or in any form")},
    {QT_TRANSLATE_NOOP("Texts", "T, S, I, B in the swatch menu"),
     QT_TRANSLATE_NOOP("Texts", "Tune for Contrast, Samples..., Vision..., About Tinctara")},
    {QT_TRANSLATE_NOOP("Texts", "Ctrl+C on a swatch"),
     QT_TRANSLATE_NOOP("Texts", "copy its colour as RRGGBB")},
    {QT_TRANSLATE_NOOP("Texts", "Drag a swatch; drop on the input swatch"),
     QT_TRANSLATE_NOOP("Texts", "carry a colour out; take one in")},
    {QT_TRANSLATE_NOOP("Texts", "While picking: click, Return, Enter or Space"),
     QT_TRANSLATE_NOOP("Texts", "take the pixel under the pointer")},
    {QT_TRANSLATE_NOOP("Texts", "While picking: arrow keys, with Shift"),
     QT_TRANSLATE_NOOP("Texts", "move the pointer by one device pixel, by ten")},
    {QT_TRANSLATE_NOOP("Texts", "While picking: the wheel, Ctrl++ or Ctrl+-"),
     QT_TRANSLATE_NOOP("Texts", "zoom the magnifier from 4x to 20x")},
    {QT_TRANSLATE_NOOP("Texts", "While picking: + and -, or 1 to 5"),
     QT_TRANSLATE_NOOP("Texts", "take the mean of 1 x 1, 3 x 3, 5 x 5, 9 x 9 or 15 x 15 pixels")},
    {QT_TRANSLATE_NOOP("Texts", "While picking: Shift with a click, Return or Space"),
     QT_TRANSLATE_NOOP("Texts", "write the colour to both logs and go on picking")},
    {QT_TRANSLATE_NOOP("Texts", "While picking: C or Ctrl+C"),
     QT_TRANSLATE_NOOP("Texts", "take the pixel and copy its RRGGBB")},
    {QT_TRANSLATE_NOOP("Texts", "While picking: Esc or the right button"),
     QT_TRANSLATE_NOOP("Texts", "give up")},
    {QT_TRANSLATE_NOOP("Texts", "Ctrl+L"), QT_TRANSLATE_NOOP("Texts", "the Samples window")},
    {QT_TRANSLATE_NOOP("Texts", "Ctrl+E"), QT_TRANSLATE_NOOP("Texts", "the Vision window")},
    {QT_TRANSLATE_NOOP("Texts", "In the Vision window: Tab"),
     QT_TRANSLATE_NOOP("Texts", "from row to row, each read out with its contrast")},
    {QT_TRANSLATE_NOOP("Texts", "In the Samples window: Alt+F, Alt+E"),
     QT_TRANSLATE_NOOP("Texts", "Filter, Export...")},
    {QT_TRANSLATE_NOOP("Texts", "In the Samples window: Return or a double click"),
     QT_TRANSLATE_NOOP("Texts", "take the row's input colour")},
    {QT_TRANSLATE_NOOP("Texts", "F1"), QT_TRANSLATE_NOOP("Texts", "this help")},
};
// The help's last line, a link to the manual.
inline constexpr const char *ManualLinkCaption =
    QT_TRANSLATE_NOOP("Texts", "The user's manual: every control, menu and option");

// The menu that a pasted or dropped number opens when it can be read in more than one way: each
// reading's words with its colour's RRGGBB, "red in the low byte: FF8000".
//: %1: the colour as six hex digits RRGGBB, or the word for translucent
inline constexpr const char *RedLowReadingCaption =
    QT_TRANSLATE_NOOP("Texts", "red in the low byte: %1");
//: %1: the colour as six hex digits RRGGBB, or the word for translucent
inline constexpr const char *RedHighReadingCaption =
    QT_TRANSLATE_NOOP("Texts", "red in the high byte: %1");
//: %1: the colour as six hex digits RRGGBB, or the word for translucent
inline constexpr const char *HexTextReadingCaption = QT_TRANSLATE_NOOP("Texts", "hex text: %1");
// The same menu for eight hex digits after "#", which CSS reads as RRGGBBAA and Android and .NET
// as AARRGGBB: "AARRGGBB: 800080", or a line that cannot be chosen, "RRGGBBAA: translucent".
//: %1: the colour as six hex digits RRGGBB, or the word for translucent
inline constexpr const char *RrggbbaaReadingCaption = QT_TRANSLATE_NOOP("Texts", "RRGGBBAA: %1");
//: %1: the colour as six hex digits RRGGBB, or the word for translucent
inline constexpr const char *AarrggbbReadingCaption = QT_TRANSLATE_NOOP("Texts", "AARRGGBB: %1");
// The menu's name for a screen reader: the number it reads, "Readings of 33023", or where it
// read none (eight hex digits, a colour outside sRGB) the menu's kind alone.
QString ReadingMenuName(std::optional<int> number);
QString TranslucentReadingText();
// And for a colour given outside sRGB, its one line: "outside sRGB, mapped: F47600".
QString MappedReadingCaption();

// The messages for a pasted or dropped colour that is translucent, or a Pascal system colour.
QString TranslucentRefusalText();
QString PascalSystemColourText();

// The contrast of the input and output colours, which both swatches state: the ratio rounded
// down to hundredths, then the highest level passed for body text and for large text,
// "Contrast 4.62:1, AA; large text AAA", or "Contrast 2.51:1, no level passed".
QString ContrastText(double ratio);

// A swatch's tooltip: its usage lines, the colour's name line, then the contrast line.
QString SwatchToolTip(const QString &usage, const QString &nameLine, const QString &contrastLine);

// What a screen reader says of a swatch: its name line, its fill in all three notations, then
// the contrast line.
QString SwatchDescription(const QString &nameLine, int red, int green, int blue,
                          const QString &value, const QString &hex, const QString &contrastLine);

// The message when no position of the slider in the window's tuning mode (whiteTune: White
// Tune, else Black Tune) reaches the target: the best ratio it gives and whether the other mode
// reaches the target.
QString ContrastOutOfReachText(double target, bool whiteTune, double bestRatio,
                               bool otherModeReaches);

// The same for every vision: the vision that fails at the best position and its ratio there.
QString EveryVisionOutOfReachText(double target, bool whiteTune, const QString &failingVision,
                                  double bestRatio, bool otherModeReaches);

} // namespace tinctara

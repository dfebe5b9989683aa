#pragma once

// The command line's own words: why a command is refused. Each is marked for translation in
// the context "CommandLine" and shown through CommandLineText; %1, %2 ... are filled in after.

#include <QString>
#include <QtGlobal>

namespace tinctara {

// The text in the user's language.
QString CommandLineText(const char *text);

inline constexpr const char *UnknownOptionText =
    QT_TRANSLATE_NOOP("CommandLine", "Unknown option %1.");
inline constexpr const char *UnexpectedArgumentText =
    QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument %1.");
inline constexpr const char *OneColourText =
    QT_TRANSLATE_NOOP("CommandLine", "Give one colour: one of --colour, --hex, --value, "
                                     "--value-red-high and --rgb, once.");
// %1: the option given more than once.
inline constexpr const char *OptionTwiceText = QT_TRANSLATE_NOOP("CommandLine", "Give %1 once.");
// %1: the first option given that does not go with it.
inline constexpr const char *SamplesAloneText = QT_TRANSLATE_NOOP(
    "CommandLine", "--samples prints the sample log and exits; it cannot go with %1.");
inline constexpr const char *ListFormatsAloneText = QT_TRANSLATE_NOOP(
    "CommandLine", "--list-formats lists the formats and exits; it cannot go with %1.");
inline constexpr const char *PickWithAColourText = QT_TRANSLATE_NOOP(
    "CommandLine", "--pick takes the colour from the screen: give no colour option.");
inline constexpr const char *AverageWithoutPickText =
    QT_TRANSLATE_NOOP("CommandLine", "--average chooses the square of --pick; give --pick too.");
// %1: the quoted text.
inline constexpr const char *AverageSideText =
    QT_TRANSLATE_NOOP("CommandLine", "--average takes 1, 3, 5, 9 or 15; %1 is none of them.");
inline constexpr const char *AverageUnavailableText = QT_TRANSLATE_NOOP(
    "CommandLine", "--average needs X11: the desktop's own pick on Wayland takes one pixel.");
inline constexpr const char *ContrastWithoutAColourText =
    QT_TRANSLATE_NOOP("CommandLine", "--contrast compares with the colour of a colour option "
                                     "(--colour, --hex, ...): give one.");
inline constexpr const char *VisionWithoutContrastText = QT_TRANSLATE_NOOP(
    "CommandLine", "--vision shows the contrast of --contrast under each vision; give --contrast "
                   "too.");
inline constexpr const char *FormatWithoutOutputText = QT_TRANSLATE_NOOP(
    "CommandLine", "--format chooses what --print or --samples prints; give one of them too.");
// %1: the quoted text.
inline constexpr const char *UnknownPaletteText =
    QT_TRANSLATE_NOOP("CommandLine", "--format with --samples takes gpl or css; %1 is neither.");
// A hex text refused as the window refuses it. %1: the option, %2: the quoted text, %3: the
// window's message.
inline constexpr const char *HexArgumentRefusalText = QT_TRANSLATE_NOOP("CommandLine", "%1 %2: %3");

} // namespace tinctara

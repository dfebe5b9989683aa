#pragma once

// Every text the tests expect the program to show, written out once, byte for byte, and never
// taken from the code under test: a changed byte in the program fails its tests. The version is
// the build's, TINCTARA_VERSION from project() in CMakeLists.txt.

namespace tinctara::test::expected {

inline constexpr const char *Caption = "Tinctara Ver  " TINCTARA_VERSION;
inline constexpr const char *DefaultComment = "Comment to Log-Write";

inline constexpr const char *LengthRefusal = "文字の長さが６文字ではありません length not enough";
inline constexpr const char *CharacterRefusal =
    "入力値に不適切な文字があります not enough chr exists";
// Followed by the file's name, ": " and the reason.
inline constexpr const char *LogFailurePrefix =
    "サンプルログに書き込めません cannot write sample log: ";
inline constexpr const char *ClipboardRefusal =
    "クリップボードの内容は色ではありません clipboard holds no colour";
inline constexpr const char *DropRefusal =
    "ドロップされたデータは色ではありません dropped data holds no colour";
inline constexpr const char *PortalFailure =
    "デスクトップポータルから色を受け取れません no colour from the desktop portal";

inline constexpr const char *BTN_FFCaption = "&F FFto255/1677";
inline constexpr const char *BTN_1677to255Caption = "&1 1677to255";
inline constexpr const char *BTN_255to1677Caption = "&2 255to1677";
inline constexpr const char *ExitBTNCaption = "Exit &X";
inline constexpr const char *DarkBTNCaption = "Black Tune &B";
inline constexpr const char *BrightBTNCaption = "White Tune &W";
inline constexpr const char *BrightLogCHKCaption = "WTune Logistic &L";
inline constexpr const char *WriteFileBTNCaption = "Write to Log &R";
// The push buttons by their names, with their captions.
struct NamedCaption {
    const char *name;
    const char *caption;
};
inline constexpr NamedCaption ButtonCaptions[] = {
    {"BTN_FF", BTN_FFCaption},
    {"BTN_1677to255", BTN_1677to255Caption},
    {"BTN_255to1677", BTN_255to1677Caption},
    {"ExitBTN", ExitBTNCaption},
    {"DarkBTN", DarkBTNCaption},
    {"BrightBTN", BrightBTNCaption},
    {"WriteFileBTN", WriteFileBTNCaption},
};

// The swatch menu's entries.
inline constexpr const char *PickFromScreenEntry = "&Pick from Screen";
inline constexpr const char *PasteColourEntry = "Paste Colour (&V)";
inline constexpr const char *CopyHexEntry = "Copy RRGGBB (&H)";
inline constexpr const char *CopyValueEntry = "Copy 24-bit Value (&D)";
inline constexpr const char *CopyComponentsEntry = "&Copy R, G, B";
inline constexpr const char *SamplesEntry = "&Samples...";
inline constexpr const char *VisionEntry = "V&ision...";
inline constexpr const char *AboutEntry = "A&bout Tinctara";
inline constexpr const char *CopyAsEntry = "Copy &As";
inline constexpr const char *TuneForContrastEntry = "&Tune for Contrast";
inline constexpr const char *BodyTextEntry = "&Body Text 4.5:1";
inline constexpr const char *LargeTextEntry = "&Large Text 3:1";
inline constexpr const char *EnhancedEntry = "&Enhanced 7:1";
inline constexpr const char *EveryVisionEntry = "For Every &Vision";

// The contrast line of two equal colours, as at start-up.
inline constexpr const char *EqualColoursContrast = "Contrast 1.00:1, no level passed";

} // namespace tinctara::test::expected

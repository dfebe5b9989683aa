// A hex text BTN_FF refuses, typed or pasted: one message, and the colour stays as it was.

#include "ExpectedTexts.h"
#include "WindowFixture.h"
#include "WindowGestures.h"
#include "WindowInvariants.h"

#include <ostream>

namespace tinctara::test {
namespace {

// Pasting reaches characters no keyboard types, a NUL among them.
enum class Arrival { Typed, Pasted };

// One refused text, how it reaches the box and the message expected for it.
struct RefusedHexText {
    const char *label;
    Arrival arrival;
    const char16_t *text;
    // The text is a bare pointer that ends at its first NUL, so a NUL meant as content has to be
    // put in separately. Position 2 in "FF000" turns five digits into six characters, which moves
    // the case from the length refusal to the character refusal.
    qsizetype nulAt; // where a NUL goes into the text, or -1
    const char *message;
};

// GoogleTest calls this to name the case in a failure; the label keeps unprintable characters out
// of the log.
void PrintTo(const RefusedHexText &c, std::ostream *os) {
    *os << c.label;
}

class HexRefusalTest : public WindowTest, public ::testing::WithParamInterface<RefusedHexText> {};

// Orange is set first because it differs from the white the window starts with: a refusal that
// reset the colour would show.
TEST_P(HexRefusalTest, ShowsOneMessageAndPutsTheUnchangedColourBack) {
    typeInto("InFFTXT", "ff8000");
    click("BTN_FF");
    const ColorState before = state();

    const QString refused = WithNulAt(GetParam().text, GetParam().nulAt);
    if (GetParam().arrival == Arrival::Typed) {
        typeInto("InFFTXT", refused);
    } else {
        PasteInto(textBox("InFFTXT"), refused);
    }
    // Makes sure the box holds the exact text, or the refusal below could be for something else.
    ASSERT_EQ(text("InFFTXT"), refused);
    click("BTN_FF");

    // Nothing is cleared between the two presses, so a message from the accepted one would fail
    // here too. Stopping here also keeps front() from being called on an empty list.
    ASSERT_EQ(messages_.shown().size(), 1u);
    const ShownMessage &shown = messages_.shown().front();
    EXPECT_EQ(shown.text, GetParam().message);
    EXPECT_EQ(shown.icon, QMessageBox::NoIcon);
    EXPECT_EQ(shown.buttonCount, 1);
    // The last entry is the hex box itself: the refused text is gone and the colour is written
    // back in upper case. The number is 255 + 256 * 128 = 33023.
    EXPECT_EQ(inputTexts(), QStringList({"255", "128", "0", "33023", "FF8000"}));
    EXPECT_EQ(state().InRed, before.InRed);
    EXPECT_EQ(state().InGreen, before.InGreen);
    EXPECT_EQ(state().InBlue, before.InBlue);
    EXPECT_EQ(state().In1677, before.In1677);
    EXPECT_EQ(state().InFFstr, before.InFFstr);
    EXPECT_EQ(swatch("InCLRPIC")->colour(), QColor(255, 128, 0));
    // Expects an empty report, so a failure prints the invariants that broke.
    EXPECT_EQ(BrokenInvariants(window()), "");
}

using expected::CharacterRefusal;
using expected::LengthRefusal;
constexpr Arrival Typed = Arrival::Typed;
constexpr Arrival Pasted = Arrival::Pasted;

// Characters count as code points: six emoji are six characters, twelve UTF-16 units.
INSTANTIATE_TEST_SUITE_P(
    TypedOrPasted, HexRefusalTest,
    ::testing::Values(
        RefusedHexText{"TypedEmpty", Typed, u"", -1, LengthRefusal},
        RefusedHexText{"TypedFiveDigits", Typed, u"12345", -1, LengthRefusal},
        RefusedHexText{"TypedSevenDigits", Typed, u"1234567", -1, LengthRefusal},
        RefusedHexText{"TypedNumberSignAndSixDigits", Typed, u"#FF0000", -1, LengthRefusal},
        RefusedHexText{"TypedNoHexDigits", Typed, u"GG0000", -1, CharacterRefusal},
        RefusedHexText{"TypedNumberSignAndFiveDigits", Typed, u"#FF000", -1, CharacterRefusal},
        RefusedHexText{"TypedInnerSpace", Typed, u"12 456", -1, CharacterRefusal},
        RefusedHexText{"TypedFullWidthDigits", Typed, u"１２３４５６", -1, CharacterRefusal},
        RefusedHexText{"PastedSixEmoji", Pasted, u"😀😀😀😀😀😀", -1, CharacterRefusal},
        RefusedHexText{"PastedOneEmoji", Pasted, u"😀", -1, LengthRefusal},
        RefusedHexText{"PastedNulAmongDigits", Pasted, u"FF000", 2, CharacterRefusal},
        RefusedHexText{"PastedNulAlone", Pasted, u"", 0, LengthRefusal},
        RefusedHexText{"PastedArabic", Pasted, u"مرحبا!", -1, CharacterRefusal},
        RefusedHexText{"PastedHebrewAndDigits", Pasted, u"שלוםFF", -1, CharacterRefusal},
        RefusedHexText{"PastedRightToLeftOverrideAndSixDigits", Pasted, u"\u202EFF0000", -1,
                       LengthRefusal},
        RefusedHexText{"PastedRightToLeftOverrideAndFiveDigits", Pasted, u"\u202EFF000", -1,
                       CharacterRefusal},
        RefusedHexText{"PastedFullWidthDigits", Pasted, u"ＦＦ００００", -1, CharacterRefusal}),
    [](const ::testing::TestParamInfo<RefusedHexText> &info) {
        // Used as part of the test's name, so labels must be unique here and hold no spaces or
        // punctuation.
        return std::string(info.param.label);
    });

} // namespace
} // namespace tinctara::test

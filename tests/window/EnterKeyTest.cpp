// Return and the keypad's Enter in an input box press the button beside it, with all that the
// button's click does; in the output boxes and the comment box they do nothing.

#include "ExpectedTexts.h"
#include "WindowFixture.h"
#include "WindowInvariants.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tinctara::test {
namespace {

// A key as the keyboard reports it, with a label that serves in test names and so may hold only
// letters, digits and underscores.
struct EnterKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *label;
};

const EnterKey Return{Qt::Key_Return, Qt::NoModifier, "Return"};
// Qt gives the keypad's key a code of its own and the keypad modifier, so code that handles only
// Key_Return, or only presses without modifiers, would miss it.
const EnterKey KeypadEnter{Qt::Key_Enter, Qt::KeypadModifier, "KeypadEnter"};

void PrintTo(const EnterKey &enter, std::ostream *os) {
    *os << enter.label;
}

void PressEnter(QWidget *box, const EnterKey &enter) {
    QTest::keyClick(box, enter.key, enter.modifiers);
}

// Texts typed into the input boxes, the box that then takes the key, the button expected to be
// pressed by it, and the input side that must result.
struct TakenText {
    const char *label;
    std::vector<std::pair<const char *, const char *>> typed; // box and text, in this order
    const char *enterIn;
    const char *pressed;
    QStringList inputTexts; // red, green, blue, 24-bit value, hex
    QColor colour;
};

void PrintTo(const TakenText &c, std::ostream *os) {
    *os << c.label;
}

// Pairs each text with each key, so the five texts and two keys make ten runs.
class EnterTakesTextTest : public WindowTest,
                           public ::testing::WithParamInterface<std::tuple<TakenText, EnterKey>> {};

TEST_P(EnterTakesTextTest, PressesTheButtonBesideTheBox) {
    const auto &[c, enter] = GetParam();
    for (const auto &[box, typed] : c.typed) {
        typeInto(box, typed);
    }
    // The box that takes the key need not be the last one typed into: ComponentsFromRed types blue
    // last but presses Enter in the red box. The focus is set here because the test later checks
    // that it has not moved.
    textBox(c.enterIn)->setFocus();
    // The spy starts after the typing, so it counts only what the key causes. Exactly one click is
    // expected, as a key handled twice would press the button twice.
    QSignalSpy clicks(button(c.pressed), &QPushButton::clicked);

    PressEnter(control(c.enterIn), enter);

    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(inputTexts(), c.inputTexts);
    EXPECT_EQ(slider("InRedSLD")->value(), c.colour.red());
    EXPECT_EQ(slider("InGreenSLD")->value(), c.colour.green());
    EXPECT_EQ(slider("InBlueSLD")->value(), c.colour.blue());
    EXPECT_EQ(swatch("InCLRPIC")->colour(), c.colour);
    // The output must still be white, so taking an input colour does not carry over to the output
    // side.
    EXPECT_EQ(outputTexts(), WhiteTexts);
    EXPECT_EQ(swatch("OutCLRPIC")->colour(), QColor(Qt::white));
    EXPECT_TRUE(messages_.shown().empty());
    // The user goes on typing where the key was pressed.
    EXPECT_EQ(QApplication::focusWidget(), control(c.enterIn));
    EXPECT_EQ(BrokenInvariants(window()), "");
}

// 1, 2 and 3 make 197121 = 1 + 2 * 256 + 3 * 65536, whichever of the three boxes takes Enter.
const std::vector<std::pair<const char *, const char *>> OneTwoThree = {
    {"InRedTXT", "1"}, {"InGreenTXT", "2"}, {"InBlueTXT", "3"}};
const QStringList OneTwoThreeTexts = {"1", "2", "3", "197121", "010203"};

INSTANTIATE_TEST_SUITE_P(
    InputBoxes, EnterTakesTextTest,
    ::testing::Combine(
        ::testing::Values(TakenText{"HexDigits",
                                    {{"InFFTXT", "ff8000"}},
                                    "InFFTXT",
                                    "BTN_FF",
                                    {"255", "128", "0", "33023", "FF8000"},
                                    QColor(255, 128, 0)},
                          TakenText{"TwentyFourBitValue",
                                    {{"In1677TXT", "65536"}},
                                    "In1677TXT",
                                    "BTN_1677to255",
                                    {"0", "0", "1", "65536", "000001"},
                                    QColor(0, 0, 1)},
                          TakenText{"ComponentsFromRed", OneTwoThree, "InRedTXT", "BTN_255to1677",
                                    OneTwoThreeTexts, QColor(1, 2, 3)},
                          TakenText{"ComponentsFromGreen", OneTwoThree, "InGreenTXT",
                                    "BTN_255to1677", OneTwoThreeTexts, QColor(1, 2, 3)},
                          TakenText{"ComponentsFromBlue", OneTwoThree, "InBlueTXT", "BTN_255to1677",
                                    OneTwoThreeTexts, QColor(1, 2, 3)}),
        ::testing::Values(Return, KeypadEnter)),
    [](const auto &info) {
        // Joins both labels into a name such as HexDigits_KeypadEnter; GoogleTest needs these
        // names to be unique.
        return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param).label;
    });

class EnterKeyTest : public WindowTest, public ::testing::WithParamInterface<EnterKey> {};

// Takes a valid colour first, so that a refusal has something to fall back to. Five digits are
// then refused with the length message, and the hex box must show FF8000 again rather than the
// refused text.
TEST_P(EnterKeyTest, RefusedHexTextGetsTheButtonsMessage) {
    typeInto("InFFTXT", "ff8000");
    PressEnter(control("InFFTXT"), GetParam());
    typeInto("InFFTXT", "12345");

    PressEnter(control("InFFTXT"), GetParam());

    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.shown().front().text, expected::LengthRefusal);
    EXPECT_EQ(inputTexts(), OrangeTexts);
    EXPECT_EQ(swatch("InCLRPIC")->colour(), QColor(255, 128, 0));
    EXPECT_EQ(BrokenInvariants(window()), "");
}

// Types a valid hex colour into each box in turn, so a box that did react to Enter would have
// something to take. Afterwards the text, focus, colours and state must be as they were, and the
// working directory must hold no new file.
TEST_P(EnterKeyTest, DoesNothingInTheOutputBoxesAndTheCommentBox) {
    ScopedWorkingDirectory directory;
    std::vector<const char *> boxes(std::begin(OutputBoxes), std::end(OutputBoxes));
    boxes.push_back("CommentTXT");
    for (const char *box : boxes) {
        textBox(box)->setFocus();
        typeInto(box, "00ff00");
        // A QSignalSpy can be neither copied nor moved, so the vector holds pointers. The spies
        // are made anew after the typing for each box, which starts every count at zero and
        // watches every button, not just one nearby.
        std::vector<std::unique_ptr<QSignalSpy>> clicks;
        for (const char *name : NamesOf(ControlKind::Button)) {
            clicks.push_back(std::make_unique<QSignalSpy>(button(name), &QPushButton::clicked));
        }

        PressEnter(control(box), GetParam());

        EXPECT_EQ(text(box), "00ff00") << box;
        for (const auto &spy : clicks) {
            EXPECT_EQ(spy->count(), 0) << box << " pressed a button";
        }
        EXPECT_EQ(QApplication::focusWidget(), control(box));
    }
    EXPECT_EQ(inputTexts(), WhiteTexts);
    EXPECT_EQ(swatch("InCLRPIC")->colour(), QColor(Qt::white));
    EXPECT_EQ(swatch("OutCLRPIC")->colour(), QColor(Qt::white));
    // White is 255 + 255 * 256 + 255 * 65536 = 16777215, so the text typed into the output boxes
    // has not reached the state behind them.
    EXPECT_EQ(state().Out1677, 16777215);
    EXPECT_TRUE(messages_.shown().empty());
    EXPECT_EQ(directory.entries(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterKeyTest, ::testing::Values(Return, KeypadEnter),
                         [](const auto &info) { return std::string(info.param.label); });

} // namespace
} // namespace tinctara::test

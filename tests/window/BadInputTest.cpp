// Input no one should give, through the real window: pastes of a million characters, NUL,
// emoji and right-to-left text in every box, and window sizes from nothing to far beyond 16-bit
// twips. Each must end without a crash or a hang and with a message only where the hex box
// refuses a text. How long each takes is printed, not asserted.

#include "ExpectedTexts.h"
#include "SampleLogParser.h"
#include "WindowFixture.h"
#include "WindowGestures.h"
#include "WindowInvariants.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <functional>
#include <iostream>
#include <ostream>
#include <string_view>

namespace tinctara::test {
namespace {

// Signed like QString's own sizes, so it goes into constructors, repeats and comparisons without a
// conversion.
constexpr qsizetype Million = 1000000;

// Runs the step and prints how long it took.
void Timed(const std::string &what, const std::function<void()> &step) {
    QElapsedTimer timer;
    timer.start();
    step();
    // Printed after the step and flushed at once: if a step hangs, the last line in the output
    // belongs to the step before it.
    std::cout << "bad input: " << what << ": " << timer.elapsed() << " ms" << std::endl;
}

class BadInputTest : public WindowTest {
protected:
    // From black, a component that a paste raises to 255 stands out and the untouched ones stay 0.
    // From the white the window starts with, a clamped 255 would look like no change.
    void makeBlack() {
        typeInto("In1677TXT", "0");
        click("BTN_1677to255");
        ASSERT_EQ(inputTexts(), QStringList({"0", "0", "0", "0", "000000"}));
    }

    // Pastes the text into the box and checks that the box holds all of it.
    void paste(const char *name, const QString &pasted) {
        Timed(std::string("paste of ") + std::to_string(pasted.size()) + " characters into " + name,
              [&] { PasteInto(textBox(name), pasted); });
        const QString held = text(name);
        // The sizes are compared first, then the texts as a plain truth value: ASSERT_EQ on the
        // strings would print both in full on failure, a million characters each.
        ASSERT_EQ(held.size(), pasted.size()) << name;
        ASSERT_TRUE(held == pasted) << name;
    }

    // Reads a log back from the scoped directory. A parse error is reported without ending the
    // test, and whatever records were read are returned, so a caller must check the count before
    // it calls front() on the result.
    std::vector<LoggedRecord> loggedRecords(const char *file) const {
        const ParsedLog log = ParseSampleLog(ReadFile(QDir(directory_.path()).filePath(file)));
        EXPECT_EQ(log.error, "") << file;
        return log.records;
    }

    ScopedWorkingDirectory directory_;
};

// One number box, the button that reads it, and the components expected when the box holds far
// more than it can mean.
struct PasteCase {
    const char *box;
    const char *button;
    std::array<int, 3> colour; // from black
};

void PrintTo(const PasteCase &c, std::ostream *os) {
    *os << c.box;
}

class MillionCharacterPasteTest : public BadInputTest,
                                  public ::testing::WithParamInterface<PasteCase> {};

// A million nines fit no integer type, so the reading must stop at the box's largest value, 255
// for a component and 16777215 for the 24-bit box, rather than overflow or refuse.
TEST_P(MillionCharacterPasteTest, IsReadAndClampedWithoutAMessage) {
    makeBlack();
    paste(GetParam().box, QString(Million, QLatin1Char('9')));
    Timed(std::string(GetParam().button) + " on it", [this] { click(GetParam().button); });
    const auto [red, green, blue] = GetParam().colour;
    // The last two texts are worked out from the components. Red is the lowest byte of the 24-bit
    // value but comes first in the hex text: blue 255 alone gives 65536 * 255 = 16711680 and
    // 0000FF.
    EXPECT_EQ(inputTexts(),
              QStringList({QString::number(red), QString::number(green), QString::number(blue),
                           QString::number(red + 256 * green + 65536 * blue),
                           QString::asprintf("%02X%02X%02X", red, green, blue)}));
    EXPECT_TRUE(messages_.shown().empty());
    EXPECT_EQ(BrokenInvariants(window()), "");
}

INSTANTIATE_TEST_SUITE_P(
    BadInputNumberBoxes, MillionCharacterPasteTest,
    ::testing::Values(PasteCase{"InRedTXT", "BTN_255to1677", {255, 0, 0}},
                      PasteCase{"InGreenTXT", "BTN_255to1677", {0, 255, 0}},
                      PasteCase{"InBlueTXT", "BTN_255to1677", {0, 0, 255}},
                      PasteCase{"In1677TXT", "BTN_1677to255", {255, 255, 255}}),
    [](const ::testing::TestParamInfo<PasteCase> &info) { return std::string(info.param.box); });

// Spaces in front of a number, 100 000 characters in all: a box that cut the paste would read
// the spaces alone.
struct LongPasteCase {
    const char *box;
    const char *button;
    const char *number;
    QStringList input; // from white
};

void PrintTo(const LongPasteCase &c, std::ostream *os) {
    *os << c.box;
}

class LongPasteTest : public BadInputTest, public ::testing::WithParamInterface<LongPasteCase> {};

TEST_P(LongPasteTest, IsKeptWholeAndReadToItsEnd) {
    const QString number = GetParam().number;
    // The number's own length is taken off the padding, so the total is exactly 100000: 99999
    // spaces before "7", 99994 before "00ff00". That is well past the 32767 characters a QLineEdit
    // holds by default, and a box left at that limit would lose the number at the end.
    paste(GetParam().box, QString(100000 - number.size(), QLatin1Char(' ')) + number);
    click(GetParam().button);
    EXPECT_EQ(inputTexts(), GetParam().input);
    EXPECT_TRUE(messages_.shown().empty());
}

// Red 7 on white gives 7 + 256 * 255 + 65536 * 255 = 16776967. In the hex case the spaces in front
// must not count towards the six characters, or the length message would appear.
INSTANTIATE_TEST_SUITE_P(
    BadInputNumberBoxes, LongPasteTest,
    ::testing::Values(
        LongPasteCase{"InRedTXT", "BTN_255to1677", "7", {"7", "255", "255", "16776967", "07FFFF"}},
        LongPasteCase{"In1677TXT", "BTN_1677to255", "255", {"255", "0", "0", "255", "FF0000"}},
        LongPasteCase{"InFFTXT", "BTN_FF", "00ff00", {"0", "255", "0", "65280", "00FF00"}}),
    [](const ::testing::TestParamInfo<LongPasteCase> &info) {
        return std::string(info.param.box);
    });

// Goes through the line edits the window has, output and comment boxes included, with 100000
// digits each. Digits are the same bytes in Latin-1 and UTF-8, so the logged comment can be
// compared with toLatin1().
TEST_F(BadInputTest, LongPasteIsKeptWholeInEveryBoxAndLoggedWhole) {
    QString pasted = QString("0123456789").repeated(10000);
    for (QLineEdit *box : window().findChildren<QLineEdit *>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        PasteInto(box, pasted);
        EXPECT_EQ(box->text().size(), pasted.size());
    }
    click("WriteFileBTN");
    for (const char *file : {"ColorSMP.TXT", "ColorSMP.CSV"}) {
        const std::vector<LoggedRecord> records = loggedRecords(file);
        ASSERT_EQ(records.size(), 1u) << file;
        EXPECT_TRUE(records.front().comment == pasted.toLatin1()) << file;
    }
}

// F is a valid hex digit, so only the length is wrong and the character message must not appear.
// The input side has to stay black, since a refused text changes no colour.
TEST_F(BadInputTest, MillionCharacterHexPasteGetsTheLengthMessageOnly) {
    makeBlack();
    paste("InFFTXT", QString(Million, QLatin1Char('F')));
    Timed("BTN_FF on it", [this] { click("BTN_FF"); });
    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.shown().front().text, expected::LengthRefusal);
    EXPECT_EQ(inputTexts(), QStringList({"0", "0", "0", "0", "000000"}));
    EXPECT_EQ(BrokenInvariants(window()), "");
}

TEST_F(BadInputTest, MillionCharacterCommentIsLoggedWholeInThreeLines) {
    // Commas and spaces inside, spaces around: only the outer spaces go.
    QString pasted = "  " + QString("note, 42; ").repeated(Million / 10);
    // Leaves room for the two closing spaces, so that the paste is exactly a million characters
    // long.
    pasted.truncate(Million - 2);
    pasted += "  ";
    paste("CommentTXT", pasted);
    QByteArray comment = text("CommentTXT").toLatin1();
    // The outer spaces are stripped in loops because their number is not simply the two added at
    // each end. The truncated text itself ends in "note, ", so three spaces go at the back and two
    // in front, leaving 999995 characters.
    while (comment.startsWith(' ')) {
        comment.remove(0, 1);
    }
    while (comment.endsWith(' ')) {
        comment.chop(1);
    }
    Timed("Write to Log with it", [this] { click("WriteFileBTN"); });
    EXPECT_TRUE(messages_.shown().empty());
    for (const char *file : {"ColorSMP.TXT", "ColorSMP.CSV"}) {
        const std::vector<LoggedRecord> records = loggedRecords(file);
        ASSERT_EQ(records.size(), 1u) << file;
        EXPECT_EQ(records.front().comment.size(), comment.size()) << file;
        EXPECT_TRUE(records.front().comment == comment) << file;
        // The colour in the record must still be the starting white, whatever the length of the
        // comment beside it.
        EXPECT_EQ(records.front().in.hex, "FFFFFF");
    }
}

// Characters that no number may be read from, and the number in front of them that is.
struct StrangeNumber {
    const char *label;
    const char16_t *text;
    // Kept apart from the text because a plain char16_t pointer ends at the first NUL and could
    // not carry one inside.
    qsizetype nulAt; // where a NUL goes into the text, or -1
    int value;
};

// PrintToString in the test below uses this as well, so the timing lines name the case by its
// label.
void PrintTo(const StrangeNumber &c, std::ostream *os) {
    *os << c.label;
}

class StrangeNumberTest : public BadInputTest,
                          public ::testing::WithParamInterface<StrangeNumber> {};

TEST_P(StrangeNumberTest, ComponentAndValueBoxesReadOnlyTheNumberInFront) {
    const QString strange = WithNulAt(GetParam().text, GetParam().nulAt);
    const int v = GetParam().value;
    for (const char *box : std::span(InputBoxes).first(3)) {
        // The three component boxes get the same text, and one click then reads them together, so
        // the expected components are the same number three times.
        PasteInto(textBox(box), strange);
        ASSERT_EQ(text(box), strange) << box;
    }
    Timed("BTN_255to1677 on " + testing::PrintToString(GetParam()),
          [this] { click("BTN_255to1677"); });
    EXPECT_EQ(inputTexts().mid(0, 3),
              QStringList({QString::number(v), QString::number(v), QString::number(v)}));

    // Starts the second half from a known colour instead of the components just read.
    makeBlack();
    PasteInto(textBox("In1677TXT"), strange);
    ASSERT_EQ(text("In1677TXT"), strange);
    Timed("BTN_1677to255 on " + testing::PrintToString(GetParam()),
          [this] { click("BTN_1677to255"); });
    // The values in the table are below 256, so the whole number lands in red: 42 gives 42, 0, 0
    // and the 24-bit value 42.
    EXPECT_EQ(inputTexts().mid(0, 4),
              QStringList({QString::number(v), "0", "0", QString::number(v)}));
    EXPECT_TRUE(messages_.shown().empty());
    EXPECT_EQ(BrokenInvariants(window()), "");
}

// Reading stops at the first character that is not an ASCII digit: 7, emoji, 9 gives 7, and "12",
// NUL, "34" gives 12. Digits behind other characters do not count, and Arabic-Indic or full-width
// digits read as 0 although Unicode classes them as digits.
INSTANTIATE_TEST_SUITE_P(
    BadInputCharacters, StrangeNumberTest,
    ::testing::Values(StrangeNumber{"Nul", u"", 0, 0}, StrangeNumber{"NulInDigits", u"1234", 2, 12},
                      StrangeNumber{"Emoji", u"😀", -1, 0},
                      StrangeNumber{"EmojiAfterDigit", u"7😀9", -1, 7},
                      StrangeNumber{"Arabic", u"مرحبا", -1, 0},
                      StrangeNumber{"ArabicIndicDigits", u"١٢٣", -1, 0},
                      StrangeNumber{"HebrewBeforeDigits", u"שלום 42", -1, 0},
                      StrangeNumber{"RightToLeftOverrideFirst", u"\u202E42", -1, 0},
                      StrangeNumber{"RightToLeftAfterDigits", u"42\u202Eשלום", -1, 42},
                      StrangeNumber{"FullWidthDigits", u"１２３", -1, 0}),
    [](const ::testing::TestParamInfo<StrangeNumber> &info) {
        return std::string(info.param.label);
    });

// Whatever the comment holds goes into the record whole, on one line: the test window logs in
// UTF-8, so each character must arrive as its own UTF-8 bytes, a NUL among them.
struct StrangeComment {
    const char *label;
    // Views, not pointers, because the texts hold a NUL in the middle and need their length kept
    // with them.
    std::u16string_view text;
    std::string_view logged;
};

void PrintTo(const StrangeComment &c, std::ostream *os) {
    *os << c.label;
}

class StrangeCommentTest : public BadInputTest,
                           public ::testing::WithParamInterface<StrangeComment> {};

TEST_P(StrangeCommentTest, IsLoggedOnTheCommentLine) {
    // The size is passed explicitly, here and for the QByteArray below; without it both
    // conversions would stop at the NUL and the test would compare only the front part.
    const QString strange = QString::fromUtf16(GetParam().text.data(), GetParam().text.size());
    PasteInto(textBox("CommentTXT"), strange);
    ASSERT_EQ(text("CommentTXT"), strange);
    Timed("Write to Log with a comment of " + std::to_string(strange.size()) + " UTF-16 units",
          [this] { click("WriteFileBTN"); });
    EXPECT_TRUE(messages_.shown().empty());
    const QByteArray logged(GetParam().logged.data(), std::ssize(GetParam().logged));
    for (const char *file : {"ColorSMP.TXT", "ColorSMP.CSV"}) {
        const std::vector<LoggedRecord> records = loggedRecords(file);
        ASSERT_EQ(records.size(), 1u) << file;
        EXPECT_EQ(records.front().comment, logged) << file;
    }
}

using namespace std::string_view_literals;

// The sv suffix keeps what follows the \0. Some byte literals are split because a \x escape takes
// in every hex digit after it: \xAE directly followed by "abc" would be read as one escape.
INSTANTIATE_TEST_SUITE_P(
    BadInputCharacters, StrangeCommentTest,
    ::testing::Values(StrangeComment{"Emoji", u"😀 👍🏽\0 \U0001F1EF\U0001F1F5"sv,
                                     "\xF0\x9F\x98\x80 \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\0 "
                                     "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5"sv},
                      StrangeComment{"Arabic", u"مرحبا\0 بالعالم"sv,
                                     "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7\0 \xD8\xA8\xD8\xA7"
                                     "\xD9\x84\xD8\xB9\xD8\xA7\xD9\x84\xD9\x85"sv},
                      StrangeComment{"Hebrew", u"שלום,\0 עולם"sv,
                                     "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D,\0 \xD7\xA2\xD7\x95\xD7\x9C"
                                     "\xD7\x9D"sv},
                      StrangeComment{"RightToLeftOverride", u"\u202Eabc\0\u202C def"sv,
                                     "\xE2\x80\xAE"
                                     "abc\0\xE2\x80\xAC def"sv},
                      StrangeComment{"MixedDirections", u"mixed עברית\0 and العربية 123"sv,
                                     "mixed \xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA\0 and \xD8\xA7"
                                     "\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9 123"sv}),
    [](const ::testing::TestParamInfo<StrangeComment> &info) {
        return std::string(info.param.label);
    });

TEST_F(BadInputTest, StrangeTextInTheOutputBoxesIsOverwrittenWithoutAMessage) {
    QString strange = QString::fromUtf16(u"😀\u202Eשלום مرحبا");
    // The emoji takes two UTF-16 units and the override one, so index 3 falls between whole
    // characters; index 1 would split the surrogate pair.
    strange.insert(3, QChar(u'\0'));
    for (const char *box : OutputBoxes) {
        PasteInto(textBox(box), strange);
        ASSERT_EQ(text(box), strange) << box;
    }
    // Moving the slider one step makes the window recalculate and rewrite the output boxes. The
    // expected texts come from the state, since the point is that the boxes show it again, not
    // which colour it is.
    pressKey("BrightSLD", Qt::Key_Right);
    const ColorState &s = state();
    EXPECT_EQ(outputTexts(), QStringList({QString::number(s.OutRed), QString::number(s.OutGreen),
                                          QString::number(s.OutBlue),
                                          QString::number(static_cast<qint64>(s.Out1677)),
                                          QString::fromStdString(s.OutFFstr)}));
    EXPECT_TRUE(messages_.shown().empty());
    EXPECT_EQ(BrokenInvariants(window()), "");
}

TEST_F(BadInputTest, WindowShrunkToNothingStillWorksAndGrowsBack) {
    // Timed takes a step without a result, so the lambda hands the outcome out through this
    // variable.
    bool laidOut = false;
    Timed("shrinking to 1x1 px with a layout pass at every step",
          [&] { laidOut = ResizeAndLayOut(window(), QSize(1, 1)); });
    ASSERT_TRUE(laidOut);
    EXPECT_EQ(window().size(), QSize(1, 1));
    EXPECT_EQ(BrokenInvariants(window()), "");
    EXPECT_EQ(BrokenAfterLayoutPass(window()), "");
    // Even at one pixel the fonts need a positive size, as QFont accepts no point size of zero or
    // below; 2 is what the layout must give here.
    EXPECT_EQ(button("BTN_FF")->font().pointSize(), 2);
    EXPECT_EQ(textBox("InFFTXT")->font().pointSize(), 2);

    // No room for a click at all: the keyboard still reaches every control.
    window().resize(0, 0);
    typeInto("InFFTXT", "ff0000");
    Timed("BTN_FF by its space bar in a 0x0 window",
          [this] { QTest::keyClick(button("BTN_FF"), Qt::Key_Space); });
    EXPECT_EQ(inputTexts(), QStringList({"255", "0", "0", "255", "FF0000"}));
    EXPECT_EQ(BrokenInvariants(window()), "");

    setOuterSizeTwips({6460, 8660});
    // The click on the background runs the layout pass, so the units are read only after it. They
    // must be back at their start-up values, with nothing left over from the tiny sizes.
    Timed("layout pass back at the start-up size", [this] { clickBackground(); });
    EXPECT_EQ(state().UnitWidth, 1576);
    EXPECT_EQ(state().UnitHeight, 412);
    EXPECT_EQ(BrokenInvariants(window()), "");
    EXPECT_EQ(BrokenAfterLayoutPass(window()), "");
    EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(BadInputTest, WindowGrownPast16BitTwipsLaysOutAndWorks) {
    setOuterSizeTwips({60000, 40000});
    Timed("layout pass at 60000 x 40000 twips", [this] { clickBackground(); });
    // 4 columns and 18 rows are beyond 32767 twips here.
    EXPECT_GT(4 * state().UnitWidth, 32767);
    EXPECT_GT(18 * state().UnitHeight, 32767);
    EXPECT_EQ(BrokenInvariants(window()), "");
    EXPECT_EQ(BrokenAfterLayoutPass(window()), "");
    // The button sits in row 18, the row whose offset passes 32767. Held in 16 bits, an offset of
    // 32778 would wrap to -32758 and put the button above the window.
    const QRect write = control("WriteFileBTN")->geometry();
    EXPECT_EQ(write,
              pixelRect(0, 18 * state().UnitHeight, 3 * state().UnitWidth, state().UnitHeight));

    typeInto("InFFTXT", "00ff00");
    Timed("BTN_FF in the grown window", [this] { click("BTN_FF"); });
    EXPECT_EQ(inputTexts(), QStringList({"0", "255", "0", "65280", "00FF00"}));
    Timed("Write to Log in the grown window", [this] { click("WriteFileBTN"); });
    EXPECT_EQ(loggedRecords("ColorSMP.TXT").size(), 1u);
    EXPECT_TRUE(messages_.shown().empty());
}

} // namespace
} // namespace tinctara::test

// A pasted or dropped number that can be read more than one way opens the menu of its
// readings; only the reading chosen enters, as the window's hex text.

#include "ColourTransferFixture.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPointer>
#include <QTest>

namespace tinctara::test {
namespace {

// Pastes or drops colour texts on the swatches and checks which readings are offered, in what
// order, and what the chosen one enters. paste goes through the swatch's own menu and hands back
// the second menu that follows; entries checks that menu's patches and first selection, and
// chooseBelowFirst or Escape ends it. The field texts run red, green, blue, the number with red in
// the low byte, then RRGGBB: here 255 * 65536 + 128 * 256 + 0 is 16744448.
const QStringList RedHighOrangeTexts = {"0", "128", "255", "16744448", "0080FF"};

class NumberReadingMenuTest : public ColourTransferTest {
protected:
    // Pastes the text from the swatch's menu; the menu of readings that opened, or null.
    QMenu *paste(const char *swatchName, const QString &text) {
        QGuiApplication::clipboard()->setText(text);
        // A QPointer turns null if the menu is destroyed on closing, so the comparison at the end
        // never meets a stale address that a new menu might have reused.
        const QPointer<QMenu> menu = openMenu(swatchName);
        if (menu == nullptr) {
            // A fatal assertion returns void and cannot stand in a function with a result, so the
            // failure is added by hand and the caller gets null.
            ADD_FAILURE() << "no menu opened on " << swatchName;
            return nullptr;
        }
        QTest::keyClick(menu, Qt::Key_V);
        auto *readings = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // If the swatch's menu is itself still the active popup, no menu of readings opened, and
        // that counts as null.
        return readings != menu ? readings : nullptr;
    }

    // The entries' texts, each checked to show a patch of the colour its RRGGBB names.
    static QStringList entries(const QMenu &menu) {
        QStringList texts;
        for (const QAction *action : menu.actions()) {
            texts << action->text();
            const QImage patch = action->icon().pixmap(16, 16).toImage();
            // The part after the first ": " is the colour, so "hex text: 123456" expects a patch
            // of #123456. Texts that name no colour there cannot go through this check.
            EXPECT_EQ(patch.pixelColor(patch.rect().center()).name(QColor::HexRgb).toUpper(),
                      "#" + action->text().section(": ", 1))
                << action->text().toStdString();
        }
        EXPECT_EQ(menu.activeAction(), menu.actions().constFirst());
        return texts;
    }

    // A popup's geometry is in screen coordinates, so the widget's centre is mapped to them before
    // the two are compared.
    static QPoint globalCentre(const QWidget &widget) {
        return widget.mapToGlobal(widget.rect().center());
    }
};

TEST_F(NumberReadingMenuTest, APastedNumberOffersBothByteOrdersAtTheSwatch) {
    makeOrangeOutputAndBlueInput();
    for (const char *name : {"InCLRPIC", "OutCLRPIC"}) {
        SCOPED_TRACE(name);
        QMenu *menu = paste(name, "33023");
        ASSERT_NE(menu, nullptr);
        // 33023 is 0x0080FF: its low byte FF is red in the first reading and blue in the second.
        EXPECT_EQ(entries(*menu),
                  QStringList({"red in the low byte: FF8000", "red in the high byte: 0080FF"}));
        EXPECT_TRUE(menu->geometry().contains(globalCentre(*swatch(name))));
        QTest::keyClick(menu, Qt::Key_Escape);
    }
    EXPECT_EQ(inputTexts(), BlueTexts);
    EXPECT_TRUE(messages_.shown().empty());
}

struct Choice {
    const char *name;
    QString text;
    // Steps down from the entry selected at opening; 0 takes the first entry.
    int downs;
    QStringList input;
};

// GoogleTest finds this by the parameter's type and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const Choice &c, std::ostream *os) {
    *os << c.name;
}

class NumberReadingChoiceTest : public NumberReadingMenuTest,
                                public ::testing::WithParamInterface<Choice> {};

TEST_P(NumberReadingChoiceTest, EntersTheReadingChosen) {
    const Choice &c = GetParam();
    makeOrangeOutputAndBlueInput();
    QMenu *menu = paste("InCLRPIC", c.text);
    ASSERT_NE(menu, nullptr);
    chooseBelowFirst(menu, c.downs);
    EXPECT_EQ(inputTexts(), c.input);
    // Index 2 is the blue text; the slider and the swatch must follow the choice as the text boxes
    // do.
    EXPECT_EQ(slider("InBlueSLD")->value(), c.input[2].toInt());
    EXPECT_EQ(swatch("InCLRPIC")->colour(),
              QColor(c.input[0].toInt(), c.input[1].toInt(), c.input[2].toInt()));
    EXPECT_EQ(outputTexts(), OrangeTexts);
    EXPECT_TRUE(messages_.shown().empty());
}

// 123456 is 0x01E240, so red in the low byte gives 64, 226, 1 and red in the high byte gives 1,
// 226, 64. Read as hex text it gives 0x12, 0x34, 0x56, which are 18, 52, 86. The hex cases also
// show that spaces around the number, small letters and leading zeros are accepted.
INSTANTIATE_TEST_SUITE_P(
    Readings, NumberReadingChoiceTest,
    ::testing::Values(
        Choice{"DecimalRedLow", "33023", 0, OrangeTexts},
        Choice{"DecimalRedHigh", "33023", 1, RedHighOrangeTexts},
        Choice{"HexRedLow", " 0x80ff\n", 0, OrangeTexts},
        Choice{"HexRedHigh", "0x0080FF", 1, RedHighOrangeTexts},
        Choice{"SixDigitsRedLow", "123456", 0, {"64", "226", "1", "123456", "40E201"}},
        Choice{"SixDigitsRedHigh", "123456", 1, {"1", "226", "64", "4252161", "01E240"}},
        Choice{"SixDigitsAsHexText", "123456", 2, {"18", "52", "86", "5649426", "123456"}}));

TEST_F(NumberReadingMenuTest, SixDecimalDigitsAreAHexTextToo) {
    QMenu *menu = paste("OutCLRPIC", "123456");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entries(*menu), QStringList({"red in the low byte: 40E201",
                                           "red in the high byte: 01E240", "hex text: 123456"}));
    QTest::keyClick(menu, Qt::Key_Escape);
}

TEST_F(NumberReadingMenuTest, TheReadingChosenLastComesFirst) {
    QMenu *menu = paste("InCLRPIC", "123456");
    ASSERT_NE(menu, nullptr);
    // Takes the third entry, the hex text, which the same number then offers first.
    chooseBelowFirst(menu, 2);
    menu = paste("InCLRPIC", "123456");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entries(*menu), QStringList({"hex text: 123456", "red in the low byte: 40E201",
                                           "red in the high byte: 01E240"}));
    QTest::keyClick(menu, Qt::Key_Escape);
    // A number without a hex text keeps the order of the byte orders.
    menu = paste("InCLRPIC", "33023");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entries(*menu),
              QStringList({"red in the low byte: FF8000", "red in the high byte: 0080FF"}));
    chooseBelowFirst(menu, 1);
    EXPECT_EQ(inputTexts(), RedHighOrangeTexts);
    // The order is shared by both swatches: a choice made at the input puts red in the high byte
    // first at the output too.
    menu = paste("OutCLRPIC", "33023");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entries(*menu),
              QStringList({"red in the high byte: 0080FF", "red in the low byte: FF8000"}));
    chooseBelowFirst(menu, 1);
    // A reading pasted at the output swatch still enters the input.
    EXPECT_EQ(inputTexts(), OrangeTexts);
}

// Eight hex digits are CSS's RRGGBBAA and Android's AARRGGBB: the menu offers each opaque
// reading and says which is translucent, in a line that cannot be chosen.
TEST_F(NumberReadingMenuTest, EightHexDigitsOfferEachOpaqueReading) {
    makeOrangeOutputAndBlueInput();
    // Both readings are opaque, since the text starts and ends with ff: cutting the last pair
    // leaves FF8000, cutting the first leaves 8000FF.
    QMenu *menu = paste("InCLRPIC", "#ff8000ff");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entries(*menu), QStringList({"RRGGBBAA: FF8000", "AARRGGBB: 8000FF"}));
    chooseBelowFirst(menu, 1);
    EXPECT_EQ(inputTexts(), QStringList({"128", "0", "255", "16711808", "8000FF"}));

    // Now the last pair is 80, so RRGGBBAA has an alpha of 128 and is translucent, while AARRGGBB
    // has ff in front and leaves 800080.
    menu = paste("InCLRPIC", "#ff800080");
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    QList<bool> enabled;
    // Read by hand, as entries would look for a patch of a colour called "translucent".
    for (const QAction *action : menu->actions()) {
        texts << action->text();
        enabled << action->isEnabled();
    }
    EXPECT_EQ(texts, QStringList({"AARRGGBB: 800080", "RRGGBBAA: translucent"}));
    EXPECT_EQ(enabled, QList<bool>({true, false}));
    EXPECT_EQ(menu->activeAction(), menu->actions().constFirst());
    chooseBelowFirst(menu, 0);
    EXPECT_EQ(inputTexts(), QStringList({"128", "0", "128", "8388736", "800080"}));
    EXPECT_EQ(outputTexts(), OrangeTexts);
    EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(NumberReadingMenuTest, AColourOutsideSrgbSaysItWasMapped) {
    QMenu *menu = paste("InCLRPIC", "oklch(70% 0.19 55)");
    ASSERT_NE(menu, nullptr);
    // A single reading still opens a menu, so the mapped colour enters only once it is chosen.
    EXPECT_EQ(entries(*menu), QStringList({"outside sRGB, mapped: F47600"}));
    chooseBelowFirst(menu, 0);
    EXPECT_EQ(inputTexts(), QStringList({"244", "118", "0", "30452", "F47600"}));
}

TEST_F(NumberReadingMenuTest, ATranslucentColourIsRefusedAsSuch) {
    makeOrangeOutputAndBlueInput();
    // The eight digits are translucent either way: their alpha is 00 at the end or 80 at the
    // front.
    for (const char *text : {"#80ff8000", "transparent", "lab(50 50 0 / 0.5)"}) {
        EXPECT_EQ(paste("InCLRPIC", text), nullptr) << text;
    }
    EXPECT_EQ(paste("InCLRPIC", "$80000005"), nullptr);
    // One message for each refused paste, in order; the size is asserted first because indexes up
    // to 3 are read below.
    ASSERT_EQ(messages_.shown().size(), 4u);
    EXPECT_EQ(messages_.shown()[0].text,
              "The colour is translucent; Tinctara takes opaque colours only");
    EXPECT_EQ(messages_.shown()[3].text,
              "That is a system or palette colour of Pascal and Delphi, not a colour value");
    EXPECT_EQ(inputTexts(), BlueTexts);
}

TEST_F(NumberReadingMenuTest, EscapeLeavesEverythingAsItWas) {
    makeOrangeOutputAndBlueInput();
    typeInto("CommentTXT", "my own words");
    // Taken after the comment is typed, so that the comparison covers those words too.
    const ColorState before = state();
    QMenu *menu = paste("InCLRPIC", "33023");
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(AllFields(state()), AllFields(before));
    EXPECT_EQ(inputTexts(), BlueTexts);
    EXPECT_EQ(outputTexts(), OrangeTexts);
    EXPECT_EQ(swatch("InCLRPIC")->colour(), QColor(0, 0, 255));
    EXPECT_EQ(text("CommentTXT"), QString("my own words"));
    EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(NumberReadingMenuTest, ADroppedNumberOpensTheMenuAtTheDropPoint) {
    makeOrangeOutputAndBlueInput();
    QMimeData data;
    data.setText("33023");
    // Off the swatch's centre, so that a menu opened at the centre would fail the position check.
    const QPoint at = centreOf("InCLRPIC") + QPoint(3, 2);
    ASSERT_TRUE(dropAt(at, data));
    // Opened once the drop is over, as a message is.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), window().mapToGlobal(at));
    EXPECT_EQ(entries(*menu),
              QStringList({"red in the low byte: FF8000", "red in the high byte: 0080FF"}));
    EXPECT_EQ(inputTexts(), BlueTexts);
    chooseBelowFirst(menu, 1);
    EXPECT_EQ(inputTexts(), RedHighOrangeTexts);
    EXPECT_TRUE(messages_.shown().empty());
}

} // namespace
} // namespace tinctara::test

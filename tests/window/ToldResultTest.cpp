// What a screen reader is told after each action: the control the user is on describes the
// outcome in words, and gets its own description back once the focus moves on.

#include "ColourTransferFixture.h"
#include "picking/ColourPicker.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <functional>
#include <ostream>
#include <string>

namespace tinctara::test {
namespace {

std::string Described(QWidget *widget) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Description).toStdString()
                                 : std::string();
}

class ToldResultTest;

struct ToldCase {
    const char *name;
    // The control the user is on when acting, which hears the result.
    const char *focused;
    std::function<void(ToldResultTest &)> act;
    const char *told;
    // What it describes once the focus has moved on, where that is not what it described
    // before.
    const char *afterwards = nullptr;
};

void PrintTo(const ToldCase &c, std::ostream *os) {
    *os << c.name;
}

class ToldResultTest : public ColourTransferTest, public ::testing::WithParamInterface<ToldCase> {
public:
    void SetUp() override {
        ColourTransferTest::SetUp();
        // Black Tune from its right end: the output is the orange input.
        typeInto("InFFTXT", "FF8000");
        click("BTN_FF");
        click("DarkBTN");
    }
    using ColourTransferTest::centreOf;
    using ColourTransferTest::chooseBelowFirst;
    using ColourTransferTest::chooseEntry;
    using ColourTransferTest::click;
    using ColourTransferTest::control;
    using ColourTransferTest::dropAt;
    using ColourTransferTest::openMenu;
    using ColourTransferTest::openSubmenu;
    using ColourTransferTest::pressAccessKey;
    using ColourTransferTest::window;
};

// The entry of the open menu whose text begins so, made active and chosen by Return.
void ChooseStartingWith(QMenu *menu, const QString &start) {
    ASSERT_NE(menu, nullptr);
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(start)) {
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
    }
    QStringList texts;
    for (QAction *action : menu->actions()) {
        texts << action->text();
    }
    ADD_FAILURE() << "no entry begins with " << start.toStdString() << " in "
                  << texts.join(" | ").toStdString();
}

// What the input swatch describes once 0080FF has come in over the orange output.
constexpr const char *DodgerBlueAgainstOrange =
    "≈ dodger blue, 0080FF. Red 0, green 128, blue 255; 24-bit value 16744448; hex 0080FF. "
    "Contrast 1.50:1, no level passed";

const ToldCase ToldCases[] = {
    {"WriteToLogClicked", "WriteFileBTN", [](ToldResultTest &t) { t.click("WriteFileBTN"); },
     "Written to ColorSMP.TXT and ColorSMP.CSV"},
    // The access key leaves the focus where it was: the comment box hears it.
    {"WriteToLogByItsKeyFromTheComment", "CommentTXT",
     [](ToldResultTest &t) { t.pressAccessKey(Qt::Key_R, "WriteFileBTN"); },
     "Written to ColorSMP.TXT and ColorSMP.CSV"},
    {"CopyRrggbbFromTheMenu", "InCLRPIC",
     [](ToldResultTest &t) {
         QMenu *menu = t.openMenu("InCLRPIC");
         ASSERT_NE(menu, nullptr);
         QTest::keyClick(menu, Qt::Key_H);
     },
     "Copied FF8000"},
    {"CtrlCOnTheOutputSwatch", "OutCLRPIC",
     [](ToldResultTest &t) {
         QTest::keyClick(t.control("OutCLRPIC"), Qt::Key_C, Qt::ControlModifier);
     },
     "Copied FF8000"},
    {"CopyAsCssHex", "OutCLRPIC",
     [](ToldResultTest &t) {
         ChooseStartingWith(t.openSubmenu("OutCLRPIC", Qt::Key_A), "#ff8000");
     },
     "Copied #ff8000"},
    {"TuneForBodyText", "OutCLRPIC",
     [](ToldResultTest &t) {
         ToldResultTest::chooseBelowFirst(t.openSubmenu("OutCLRPIC", Qt::Key_T), 0);
     },
     // 5C2E00 against FF8000.
     "Output tuned to 4.51:1",
     "≈ maroon, 5C2E00. Red 92, green 46, blue 0; 24-bit value 11868; hex 5C2E00. "
     "Contrast 4.51:1, AA; large text AAA"},
    {"PasteFromTheMenu", "InCLRPIC",
     [](ToldResultTest &t) {
         QGuiApplication::clipboard()->setText("#0080ff");
         QMenu *menu = t.openMenu("InCLRPIC");
         ASSERT_NE(menu, nullptr);
         QTest::keyClick(menu, Qt::Key_V);
     },
     "Input colour 0080FF, ≈ dodger blue", DodgerBlueAgainstOrange},
    {"PickedFromTheScreen", "InCLRPIC",
     [](ToldResultTest &t) {
         t.chooseEntry("InCLRPIC", Qt::Key_P);
         auto *picker = t.window().findChild<ColourPicker *>();
         ASSERT_NE(picker, nullptr);
         emit picker->picked(QColor(0, 128, 255));
         // The picker of this platform follows the pointer until Esc ends it.
         QTest::keyClick(t.window().windowHandle(), Qt::Key_Escape);
     },
     "Input colour 0080FF, ≈ dodger blue", DodgerBlueAgainstOrange},
    {"DroppedOnTheInputSwatch", "InCLRPIC",
     [](ToldResultTest &t) {
         QMimeData data;
         data.setText("#0080ff");
         EXPECT_TRUE(t.dropAt(t.centreOf("InCLRPIC"), data));
     },
     "Input colour 0080FF, ≈ dodger blue", DodgerBlueAgainstOrange},
    // A number read two ways: the colour is in before the focus comes back from the menu.
    {"PastedNumberReadWithRedLow", "OutCLRPIC",
     [](ToldResultTest &t) {
         QGuiApplication::clipboard()->setText("16744448");
         QMenu *menu = t.openMenu("OutCLRPIC");
         ASSERT_NE(menu, nullptr);
         QTest::keyClick(menu, Qt::Key_V);
         auto *readings = qobject_cast<QMenu *>(QApplication::activePopupWidget());
         ASSERT_NE(readings, nullptr);
         EXPECT_EQ(readings->accessibleName(), QString("Readings of 16744448"));
         ChooseStartingWith(readings, "red in the low byte");
     },
     "Input colour 0080FF, ≈ dodger blue",
     "≈ dark orange, FF8000. Red 255, green 128, blue 0; 24-bit value 33023; hex FF8000. "
     "Contrast 1.50:1, no level passed"},
};

TEST_P(ToldResultTest, TheFocusedControlSaysTheOutcome) {
    const ToldCase &c = GetParam();
    QWidget *focused = control(c.focused);
    focused->setFocus(Qt::TabFocusReason);
    const std::string own = Described(focused);
    c.act(*this);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(window().focusWidget(), focused);
    EXPECT_EQ(Described(focused), c.told);
    // The user comes back to the window, where a pick from the screen left it, and moves on.
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    EXPECT_EQ(Described(focused), c.told);
    control("ExitBTN")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Described(focused), c.afterwards != nullptr ? c.afterwards : own);
}

INSTANTIATE_TEST_SUITE_P(Actions, ToldResultTest, ::testing::ValuesIn(ToldCases),
                         [](const auto &info) { return std::string(info.param.name); });

// What the swatch describes at the moment the focus comes back to it from the menu of readings.
class FocusInDescription : public QObject {
public:
    std::string seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusIn) {
            seen = Described(static_cast<QWidget *>(watched));
        }
        return false;
    }
};

using ReadingFocusTest = ToldResultTest;

TEST_F(ReadingFocusTest, TheSwatchTheFocusComesBackToDescribesTheColourChosen) {
    QGuiApplication::clipboard()->setText("16744448");
    QMenu *menu = openMenu("InCLRPIC");
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_V);
    auto *readings = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(readings, nullptr);
    FocusInDescription watcher;
    control("InCLRPIC")->installEventFilter(&watcher);
    ChooseStartingWith(readings, "red in the low byte");
    EXPECT_EQ(watcher.seen, "Input colour 0080FF, ≈ dodger blue");
    EXPECT_EQ(inputTexts(), QStringList({"0", "128", "255", "16744448", "0080FF"}));
}

} // namespace
} // namespace tinctara::test

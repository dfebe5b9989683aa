// What a screen reader reads of the Samples window: the status in words, a row's menu from the
// keyboard, Tab out of the table, the filter's clear button, and an export's outcome.

#include "SamplesFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <ostream>

namespace tinctara::test {
namespace {

// The text comes back as a std::string so that comparing it with a case's const char * compares
// characters, and gtest can print it. The widget must not be null, since the interface is used
// unchecked.
std::string AccessibleName(QWidget *widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
}

using SamplesAccessTest = SamplesTest;

struct SpokenStatusCase {
    const char *filter;
    const char *spoken;
};

// gtest calls this to name the parameter in its messages; it finds it by the argument's type, so
// it must stay in the same namespace as the struct.
void PrintTo(const SpokenStatusCase &c, std::ostream *os) {
    *os << '"' << c.filter << '"';
}

class SpokenStatusTest : public SamplesTest,
                         public ::testing::WithParamInterface<SpokenStatusCase> {};

// The status line's name is what a screen reader reads of it, the counts first.
TEST_P(SpokenStatusTest, TheStatusLineReadsAsWords) {
    writeLog(ThreeRecords());
    openWindow();
    QTest::keyClicks(filter(), GetParam().filter);
    QLabel *status = window().findChild<QLabel *>("SamplesStatus");
    // Polled because the search may end after the last key click; a plain comparison could read a
    // count of matches so far.
    ASSERT_TRUE(QTest::qWaitFor([&] { return AccessibleName(status) == GetParam().spoken; }, 10000))
        << AccessibleName(status);
    // Told where the user is, in the filter box, once the search is done and the typing has
    // paused.
    const auto told = [this] {
        // The interface is asked again on each poll, so the description read is the current one.
        return QAccessible::queryAccessibleInterface(filter())
            ->text(QAccessible::Description)
            .toStdString();
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return told() == GetParam().spoken; }, 10000)) << told();
}

// "O" matches "Comment to Log-Write" and "orange, warm" but not "Blue by hand", which gives 2 of 3
// and shows that case is ignored.
INSTANTIATE_TEST_SUITE_P(Filters, SpokenStatusTest,
                         ::testing::Values(SpokenStatusCase{"blue", "1 of 3 records match 'blue'"},
                                           SpokenStatusCase{"O", "2 of 3 records match 'O'"},
                                           SpokenStatusCase{"grey",
                                                            "0 of 3 records match 'grey'"}));

TEST_F(SamplesAccessTest, WithoutAFilterTheStatusSaysTheRecords) {
    writeLog(ThreeRecords());
    openWindow();
    EXPECT_EQ(AccessibleName(window().findChild<QLabel *>("SamplesStatus")), "3 records");
}

TEST_F(SamplesAccessTest, TabLeavesTheTable) {
    writeLog(ThreeRecords());
    openWindow();
    table()->setFocus(Qt::TabFocusReason);
    const QModelIndex current = table()->currentIndex();
    // A QTableView takes Tab as a step to the next cell by default, which would hold a keyboard
    // user inside the table. Focus must move on and the current cell must stay put.
    QTest::keyClick(table(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), table());
    EXPECT_EQ(table()->currentIndex(), current);
}

TEST_F(SamplesAccessTest, ShiftF10OpensTheRowsMenuOnItsFirstEntry) {
    writeLog(ThreeRecords());
    openWindow();
    table()->setFocus(Qt::TabFocusReason);
    // Rows run newest first, so row 1 is the orange record of 14:08:00, the time the menu's name
    // must carry.
    table()->setCurrentIndex(table()->model()->index(1, 0));
    QTest::keyClick(table(), Qt::Key_F10, Qt::ShiftModifier);
    // The popup is looked up after keyClick() returns, so the menu has to open without a nested
    // event loop; one that ran its own loop would hold the test here.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(AccessibleName(menu), "Record of 2024/03/05 14:08:00");
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction()->text(), QString("Use &Input Colour"));
    QStringList submenus;
    for (QAction *action : menu->actions()) {
        // Plain entries have no menu(); the submenus alone are collected, in menu order.
        if (action->menu() != nullptr) {
            submenus << QString::fromStdString(AccessibleName(action->menu()));
        }
    }
    EXPECT_EQ(submenus, QStringList({"Copy Input Colour", "Copy Output Colour"}));
    QTest::keyClick(menu, Qt::Key_Escape);
}

TEST_F(SamplesAccessTest, TheFiltersClearButtonIsNamed) {
    writeLog(ThreeRecords());
    openWindow();
    QTest::keyClicks(filter(), "blue");
    // QLineEdit gives no accessor for its clear button, so it is found as the box's one
    // QToolButton. Another button in the box would fail the count below.
    const QList<QToolButton *> buttons = filter()->findChildren<QToolButton *>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(AccessibleName(buttons.front()), "Clear the filter");
}

} // namespace
} // namespace tinctara::test

// The program names itself to the desktop and carries its icon, in the window and its message
// boxes, from the build tree too, where no installed theme has it.

#include "window/ApplicationIdentity.h"
#include "WindowFixture.h"

#include <QGuiApplication>
#include <QIcon>

namespace tinctara::test {
namespace {

using ApplicationIdentityTest = WindowTest;

TEST_F(ApplicationIdentityTest, NamesTheDesktopEntry) {
    EXPECT_EQ(QGuiApplication::desktopFileName(), "io.github.tinctara.Tinctara");
}

TEST_F(ApplicationIdentityTest, WindowAndMessageBoxCarryTheIcon) {
    EXPECT_FALSE(window().windowIcon().isNull());
    EXPECT_FALSE(window().windowIcon().pixmap(48).isNull());
    typeInto("InFFTXT", "12345");
    click("BTN_FF");
    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_TRUE(messages_.shown().front().hasWindowIcon);
}

TEST(BuiltInIcon, HasTheInstalledSizesWhenNoThemeHasTheIcon) {
    const QStringList searchPaths = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths({});
    IdentifyApplication();
    const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
    QIcon::setThemeSearchPaths(searchPaths);
    IdentifyApplication();
    EXPECT_EQ(sizes, QList<QSize>({QSize(128, 128), QSize(48, 48)}));
}

} // namespace
} // namespace tinctara::test

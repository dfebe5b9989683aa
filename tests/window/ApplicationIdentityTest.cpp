// The program names itself to the desktop and carries its icon, in the window and its message
// boxes, from the build tree too, where no installed theme has it.

#include "desktop/ApplicationIdentity.h"
#include "WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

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

TEST(BuiltInIcon, HasTheInstalledSizes) {
    IdentifyApplication();
    EXPECT_EQ(QGuiApplication::windowIcon().availableSizes(),
              QList<QSize>({QSize(128, 128), QSize(48, 48)}));
}

// A theme of one 32 px icon under the program's name, in place of the installed themes while it
// lives.
class ThemeWithTheIcon {
public:
    explicit ThemeWithTheIcon(const QString &name = "tinctara-test")
        : searchPaths_(QIcon::themeSearchPaths()), themeName_(QIcon::themeName()) {
        const QString theme = folder_.filePath(name);
        QDir().mkpath(theme + "/32x32/apps");
        QFile index(theme + "/index.theme");
        EXPECT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=" + name.toUtf8() +
                    "\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n");
        index.close();
        QImage picture(32, 32, QImage::Format_ARGB32);
        picture.fill(Qt::magenta);
        EXPECT_TRUE(picture.save(theme + "/32x32/apps/io.github.tinctara.Tinctara.png"));
        QIcon::setThemeSearchPaths({folder_.path()});
        QIcon::setThemeName(name);
    }
    ~ThemeWithTheIcon() {
        QIcon::setThemeSearchPaths(searchPaths_);
        QIcon::setThemeName(themeName_);
        IdentifyApplication();
    }

private:
    QTemporaryDir folder_;
    QStringList searchPaths_;
    QString themeName_;
};

TEST(ThemeIcon, TakesThePlaceOfTheBuiltInOneWhereTheThemeHasIt) {
    const ThemeWithTheIcon theme;
    UseBuiltInIcon();
    AdoptThemeIcon();
    EXPECT_EQ(QGuiApplication::windowIcon().availableSizes(), QList<QSize>({QSize(32, 32)}));
}

// hicolor holds the installed icon, the same picture as the built-in one: it is not looked up.
TEST(ThemeIcon, LeavesTheBuiltInOneInTheFallbackTheme) {
    const ThemeWithTheIcon theme("hicolor");
    UseBuiltInIcon();
    AdoptThemeIcon();
    EXPECT_EQ(QGuiApplication::windowIcon().availableSizes(),
              QList<QSize>({QSize(128, 128), QSize(48, 48)}));
}

TEST(ThemeIcon, LeavesTheBuiltInOneWhereNoThemeHasIt) {
    const QStringList searchPaths = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths({});
    UseBuiltInIcon();
    AdoptThemeIcon();
    const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
    QIcon::setThemeSearchPaths(searchPaths);
    EXPECT_EQ(sizes, QList<QSize>({QSize(128, 128), QSize(48, 48)}));
}

// The icons wait for the window's first paint, so start-up does not pay for them.
TEST(ThemeIcon, IsAdoptedOnceTheWindowHasPainted) {
    const ThemeWithTheIcon theme;
    QGuiApplication::setWindowIcon(QIcon());
    QWidget window;
    UseIconsAfterFirstPaint(window);
    EXPECT_TRUE(window.windowIcon().availableSizes().isEmpty()) << "set before the window painted";
    window.show();
    // Qt Test's QTRY_ macros return quietly inside GoogleTest: the wait is a plain one, the
    // check after it fails the test.
    const QList<QSize> adopted{QSize(32, 32)};
    (void)QTest::qWaitFor([&] { return window.windowIcon().availableSizes() == adopted; }, 5000);
    EXPECT_EQ(window.windowIcon().availableSizes(), adopted);
}

} // namespace
} // namespace tinctara::test

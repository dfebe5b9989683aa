// The swatch menu's Copy As submenu: every colour form of the swatch's colour, the built-in ones
// and the user's own from the colour forms file, which each opening reads.

#include "ColourTransferFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

namespace tinctara::test {
namespace {

// An entry's text is what QMenu is given: "&&" shows as "&", and the short caption follows a
// dash; after the bar, the entry's tooltip, the whole caption.
// The forms stand in three groups, integer and Windows forms first; a titled separator, "-"
// here, opens each group after the first.
const QStringList OrangeEntries = {
    "FF8000 — window hex | hex text, as the window shows it",
    "33023 — 24-bit, red low | 24-bit value, red in the low byte",
    "16744448 — 24-bit, red high | 24-bit value, red in the high byte",
    "0x000080FF — C, red low | C hex literal, red in the low byte",
    "&&H000080FF&& — Basic, red low | Visual Basic hex literal, red in the low byte",
    "RGB(255, 128, 0) — Windows RGB() | Windows and Basic RGB()",
    "255, 128, 0 — window R, G, B | components, as the window shows them",
    "$000080FF — Pascal, red low | Pascal and Delphi TColor, red in the low byte",
    "-",
    "#ff8000 — CSS hex | CSS hex colour",
    "rgb(255, 128, 0) — CSS rgb() | CSS rgb()",
    "hsl(30, 100%, 50%) — CSS hsl() | CSS hsl(), in whole numbers",
    "hsv(30, 100%, 100%) — HSV | HSV (HSB), in whole numbers",
    "hwb(30 0% 0%) — CSS hwb() | CSS hwb(), in whole numbers",
    "cmyk(0%, 50%, 100%, 0%) — CMYK | CMYK, the plain device formula",
    "≈ darkorange — CSS name | nearest CSS colour name",
    "-",
    "color(xyz-d65 0.48958 0.367 0.0451) — CSS XYZ | CSS XYZ, D65",
    "lab(67.82 45.49 74.84) — CSS lab() | CSS lab(), CIE Lab",
    "lch(67.82 87.58 58.71) — CSS lch() | CSS lch(), CIE LCh",
    "oklab(0.7319 0.11186 0.14836) — CSS oklab() | CSS oklab()",
    "oklch(0.7319 0.1858 52.98) — CSS oklch() | CSS oklch()",
};

// With all three components at 255, the byte order makes no difference and both 24-bit entries
// read 16777215. Only the orange list tells them apart: red low is 255 + 128 * 256 = 33023, red
// high is 255 * 65536 + 128 * 256 = 16744448. White is a CSS name exactly, so its entry has no
// "≈".
const QStringList WhiteEntries = {
    "FFFFFF — window hex | hex text, as the window shows it",
    "16777215 — 24-bit, red low | 24-bit value, red in the low byte",
    "16777215 — 24-bit, red high | 24-bit value, red in the high byte",
    "0x00FFFFFF — C, red low | C hex literal, red in the low byte",
    "&&H00FFFFFF&& — Basic, red low | Visual Basic hex literal, red in the low byte",
    "RGB(255, 255, 255) — Windows RGB() | Windows and Basic RGB()",
    "255, 255, 255 — window R, G, B | components, as the window shows them",
    "$00FFFFFF — Pascal, red low | Pascal and Delphi TColor, red in the low byte",
    "-",
    "#ffffff — CSS hex | CSS hex colour",
    "rgb(255, 255, 255) — CSS rgb() | CSS rgb()",
    "hsl(0, 0%, 100%) — CSS hsl() | CSS hsl(), in whole numbers",
    "hsv(0, 0%, 100%) — HSV | HSV (HSB), in whole numbers",
    "hwb(0 100% 0%) — CSS hwb() | CSS hwb(), in whole numbers",
    "cmyk(0%, 0%, 0%, 0%) — CMYK | CMYK, the plain device formula",
    "white — CSS name | nearest CSS colour name",
    "-",
    "color(xyz-d65 0.95046 1 1.0891) — CSS XYZ | CSS XYZ, D65",
    "lab(100 0 0) — CSS lab() | CSS lab(), CIE Lab",
    "lch(100 0 0) — CSS lch() | CSS lch(), CIE LCh",
    "oklab(1 0 0) — CSS oklab() | CSS oklab()",
    "oklch(1 0 0) — CSS oklch() | CSS oklch()",
};

// The XDG configuration folders point into a folder of the test's own, with no forms file
// until a test writes one.
class CopyAsMenuTest : public ColourTransferTest {
protected:
    // The variables are changed before the base class sets up, so that nothing it starts can see
    // the user's own configuration. XDG_CONFIG_DIRS is redirected too, or a forms file in a
    // system-wide folder could add entries to the menu.
    void SetUp() override {
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
            // Saved before the next line overwrites it. The flag tells an unset variable from one
            // set to empty text, which the bytes alone do not show clearly.
            saved_.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
            qputenv(name, configuration_.path().toLocal8Bit());
        }
        ColourTransferTest::SetUp();
    }

    // Undoes SetUp in reverse: the base class finishes while the variables still point into the
    // test's folder, and only then do the old values return.
    void TearDown() override {
        ColourTransferTest::TearDown();
        for (const auto &[name, value, wasSet] : saved_) {
            if (wasSet) {
                qputenv(name, value);
            } else {
                // A variable holding empty text still counts as set, so writing the saved bytes
                // back would not restore one that was absent.
                qunsetenv(name);
            }
        }
    }

    // Opening for writing empties the file, so each call replaces all the forms of the call
    // before. The ASSERT macros leave only this function: after a failure here the calling test
    // runs on, already marked as failed.
    void writeFormsFile(const QByteArray &contents) {
        // mkpath also succeeds when the folder is there already, which a second call in the same
        // test relies on.
        ASSERT_TRUE(QDir(configuration_.path()).mkpath("tinctara"));
        QFile file(configuration_.path() + "/tinctara/colour-forms.conf");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file object goes out of scope right after this, which flushes and closes it, so the
        // text is on disk before the caller opens a menu.
        ASSERT_EQ(file.write(contents), contents.size());
    }

    // Opens the swatch's menu and the submenu by its key; the submenu, its first entry active.
    QMenu *openCopyAs(const char *swatchName) {
        // The ASSERT macros need a function that returns void, so this one records the failure and
        // returns null for the caller to check.
        QMenu *menu = openMenu(swatchName);
        if (menu == nullptr) {
            ADD_FAILURE() << "no menu opened on " << swatchName;
            return nullptr;
        }
        QTest::keyClick(menu, Qt::Key_A);
        // An opened submenu becomes the active popup. If the key did nothing, the swatch's menu is
        // still the active one, which is why the result is also compared with it.
        auto *submenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (submenu == nullptr || submenu == menu) {
            ADD_FAILURE() << "the key opened no submenu";
            return nullptr;
        }
        // chooseCopyAs counts its places from the first entry, so a submenu that opened with
        // another entry active would make it choose the wrong form.
        EXPECT_EQ(submenu->activeAction(), submenu->actions().constFirst());
        return submenu;
    }

    // The submenu's entries with their tooltips, a separator as "-"; both menus are closed again.
    QStringList copyAsEntries(const char *swatchName) {
        QMenu *submenu = openCopyAs(swatchName);
        if (submenu == nullptr) {
            return {};
        }
        QStringList entries;
        for (const QAction *action : submenu->actions()) {
            entries << (action->isSeparator() ? QString("-")
                                              : action->text() + " | " + action->toolTip());
        }
        // The first Escape closes the submenu alone and leaves the swatch's menu as the active
        // popup, which the second one then closes. The check after them matters to the next
        // opening, which looks at the active popup again.
        QTest::keyClick(submenu, Qt::Key_Escape);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        return entries;
    }

    // Chooses the submenu's entry that stands so many places after the first.
    void chooseCopyAs(const char *swatchName, int downs) {
        // Places count the entries that can be reached with the keys, not the separators: 0 to 7
        // are the integer and Windows forms, 8 to 14 the CSS and related ones, 15 to 19 the
        // perceptual ones, and 20 is the user's first.
        QMenu *submenu = openCopyAs(swatchName);
        ASSERT_NE(submenu, nullptr);
        chooseBelowFirst(submenu, downs);
    }

    // GoogleTest builds a new fixture object for each test, so every test starts with an empty
    // folder, and the folder goes when the object does.
    QTemporaryDir configuration_;
    // Name, old value and whether it was set, filled by SetUp and read by TearDown. The names are
    // string literals, so the bare pointers stay valid.
    std::vector<std::tuple<const char *, QByteArray, bool>> saved_;
};

// Only the input swatch is given a colour, so the two swatches must show different lists. The last
// checks hold that opening and leaving the menus changes no colour and shows no message.
TEST_F(CopyAsMenuTest, ShowsEveryFormOfEachSwatchsColour) {
    typeInto("InFFTXT", "FF8000");
    click("BTN_FF");
    EXPECT_EQ(copyAsEntries("InCLRPIC"), OrangeEntries);
    EXPECT_EQ(copyAsEntries("OutCLRPIC"), WhiteEntries);
    EXPECT_EQ(inputTexts(), OrangeTexts);
    EXPECT_EQ(outputTexts(), WhiteTexts);
    EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(CopyAsMenuTest, CopiesTheTextShownWithTheColour) {
    makeOrangeOutputAndBlueInput();
    // Emptied first, so that nothing copied earlier can satisfy the checks below.
    QGuiApplication::clipboard()->clear();
    chooseCopyAs("OutCLRPIC", 4);
    // The clipboard owns this object and the next copy replaces it, so the checks after the second
    // choice ask for it anew.
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // The entry's text is "&&H000080FF&&", doubled for the menu's sake; the copy has to carry
    // single ampersands.
    EXPECT_EQ(copied->text(), QString("&H000080FF&"));
    ASSERT_TRUE(copied->hasColor());
    EXPECT_EQ(copied->colorData().value<QColor>(), QColor(255, 128, 0));
    // Place 10 is hsl(): the eight forms of the first group take 0 to 7, the separator takes none,
    // then CSS hex is 8 and rgb() 9.
    chooseCopyAs("InCLRPIC", 10);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("hsl(240, 100%, 50%)"));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->colorData().value<QColor>(),
              QColor(0, 0, 255));
    EXPECT_EQ(outputTexts(), OrangeTexts);
    EXPECT_EQ(inputTexts(), BlueTexts);
}

TEST_F(CopyAsMenuTest, CopiesThePerceptualAndNamedForms) {
    typeInto("InFFTXT", "FF8000");
    click("BTN_FF");
    // Each choice opens the menu afresh and counts from the first entry again, so the three can
    // come in any order. Places 19, 14 and 7 are the last entries of their groups, where a
    // separator counted by mistake would show.
    chooseCopyAs("InCLRPIC", 19);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("oklch(0.7319 0.1858 52.98)"));
    chooseCopyAs("InCLRPIC", 14);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("≈ darkorange"));
    chooseCopyAs("InCLRPIC", 7);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("$000080FF"));
}

TEST_F(CopyAsMenuTest, TheUsersFormsFollowTheBuiltInOnesAndAnEditShowsAtTheNextOpening) {
    typeInto("InFFTXT", "FF8000");
    click("BTN_FF");
    // For orange, {BB}{GG}{RR} gives 00, 80 and FF, hence "$0080FF". In the second form {r}
    // becomes 255, while the unknown {x} and the unclosed {g stay as they are written. The comment
    // line and the blank line give no entry.
    writeFormsFile("# my forms\n"
                   "delphi = ${BB}{GG}{RR}\n"
                   "\n"
                   "odd = {r} {x} {g\n");
    EXPECT_EQ(copyAsEntries("InCLRPIC"), OrangeEntries + QStringList({
                                                             "-",
                                                             "$0080FF — delphi | ${BB}{GG}{RR}",
                                                             "255 {x} {g — odd | {r} {x} {g",
                                                         }));
    // The twenty built-in forms take places 0 to 19, so 20 is the user's first form.
    chooseCopyAs("InCLRPIC", 20);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("$0080FF"));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->colorData().value<QColor>(),
              QColor(255, 128, 0));
    // Replaces both earlier forms, which must be gone at the next opening. In a menu entry a tab
    // would start the shortcut column, so the entry shows a space and a doubled ampersand; the
    // tooltip and the copied text keep the tab and the single "&".
    writeFormsFile("tabbed = {r}\t&{g}\n");
    EXPECT_EQ(copyAsEntries("OutCLRPIC"),
              WhiteEntries + QStringList({"-", "255 &&255 — tabbed | {r}\t&{g}"}));
    chooseCopyAs("OutCLRPIC", 20);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("255\t&255"));
}

// The file is read again when it changed, also to text of the same length.
TEST_F(CopyAsMenuTest, AnEditOfTheSameLengthShowsAtTheNextOpening) {
    typeInto("InFFTXT", "FF8000");
    click("BTN_FF");
    writeFormsFile("one = {r}\n");
    EXPECT_EQ(copyAsEntries("InCLRPIC"), OrangeEntries + QStringList({"-", "255 — one | {r}"}));
    // Ten bytes, just like the text it replaces, so the file's size alone cannot give the change
    // away.
    writeFormsFile("two = {g}\n");
    EXPECT_EQ(copyAsEntries("InCLRPIC"), OrangeEntries + QStringList({"-", "128 — two | {g}"}));
}

// A file of more forms than a menu can show lists the first 25 and counts the rest in an entry
// that cannot be chosen.
TEST_F(CopyAsMenuTest, AFileOfManyFormsListsTheFirstAndCountsTheRest) {
    typeInto("InFFTXT", "FF8000");
    click("BTN_FF");
    QByteArray text;
    QStringList entries = OrangeEntries + QStringList("-");
    for (int i = 1; i <= 40; ++i) {
        // Orange has no blue, so {b} gives 0 and the number after it keeps the entries distinct:
        // form f7 reads "07". Of the 40 forms 25 are listed, which leaves the 15 that the last
        // entry counts.
        text += "f" + QByteArray::number(i) + " = {b}" + QByteArray::number(i) + "\n";
        if (i <= 25) {
            entries << "0" + QString::number(i) + " — f" + QString::number(i) + " | {b}" +
                           QString::number(i);
        }
    }
    writeFormsFile(text);
    // An entry without a tooltip of its own shows its text as one.
    entries << "15 more forms: tinctara --list-formats lists them all | 15 more forms: tinctara "
               "--list-formats lists them all";
    EXPECT_EQ(copyAsEntries("InCLRPIC"), entries);
    // copyAsEntries returns only strings and has closed the menus, so the submenu is opened once
    // more to ask the last action itself whether it is enabled.
    QMenu *submenu = openCopyAs("InCLRPIC");
    ASSERT_NE(submenu, nullptr);
    EXPECT_FALSE(submenu->actions().constLast()->isEnabled());
    QTest::keyClick(submenu, Qt::Key_Escape);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

TEST_F(CopyAsMenuTest, ABrokenFormsFileLeavesTheBuiltInForms) {
    typeInto("InFFTXT", "FF8000");
    click("BTN_FF");
    // The length is given because the text holds a NUL byte, at which a plain C string would end.
    // The lines add up to 15 + 6 + 10 + 15 + 8 + 11 = 65 bytes, and a changed line needs a new
    // sum.
    writeFormsFile(QByteArray("no equals sign\n"
                              "= {r}\n"
                              "hex = {r}\n"
                              "bad name = {r}\n"
                              "empty =\n"
                              "\xff\xfe\x00\x01 = {r}\n",
                              65));
    // Not one of the lines gives an entry, so even the separator that would open the user's group
    // is absent.
    EXPECT_EQ(copyAsEntries("InCLRPIC"), OrangeEntries);
    EXPECT_EQ(copyAsEntries("OutCLRPIC"), WhiteEntries);
    EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(CopyAsMenuTest, WithoutAFormsFileTheBuiltInFormsStandAlone) {
    // At this point the folder holds nothing at all, not even the tinctara subfolder.
    EXPECT_EQ(copyAsEntries("OutCLRPIC"), WhiteEntries);
    // A folder in the file's place is no file.
    ASSERT_TRUE(QDir(configuration_.path()).mkpath("tinctara/colour-forms.conf"));
    EXPECT_EQ(copyAsEntries("OutCLRPIC"), WhiteEntries);
    EXPECT_TRUE(messages_.shown().empty());
}

} // namespace
} // namespace tinctara::test

// The window in the desktop's language: its menus, tooltips and messages in the catalogue's
// words, Qt's own words in the same language, and the captions of the window and its controls
// as they are in every language. Each run of this test takes its locale from ctest.

#include "ColourTransferFixture.h"
#include "ExpectedTexts.h"
#include "WindowInvariants.h"

#include "samples/SamplesTexts.h"
#include "window/Translations.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>

#include <gtest/gtest.h>

namespace tinctara::test {
namespace {

struct Language {
    const char *locale;
    const char *catalogue; // the catalogue's language, or empty for English
    const char *pickEntry;
    const char *copyAsEntry;
    const char *hexToolTip;
    const char *clipboardRefusal;
    const char *qtCancel; // Qt's own word, from its catalogue
    const char *oneRecord;
    const char *twoRecords;
    const char *samplesTitle;
};

constexpr const char *EnglishPick = "&Pick from Screen";
constexpr const char *EnglishCopyAs = "Copy &As";
constexpr const char *EnglishHexToolTip = "The output colour as six hex digits RRGGBB";

const Language Languages[] = {
    {"ja_JP.UTF-8", "ja", "画面から取得(&P)", "形式を選んでコピー(&A)",
     "16 進数 6 桁 RRGGBB の出力色", "クリップボードの内容は色ではありません", "キャンセル",
     "1 件の記録", "2 件の記録", "サンプル - ColorSMP.CSV"},
    {"de_DE.UTF-8", "de", "Vom Bildschirm nehmen (&P)", "Kopieren &als",
     "Die Ausgabefarbe als sechs Hex-Ziffern RRGGBB", "Die Zwischenablage enthält keine Farbe",
     "Abbrechen", "1 Eintrag", "2 Einträge", "Muster - ColorSMP.CSV"},
    // Austria's German takes the German catalogue, which names no region.
    {"de_AT.UTF-8", "de", "Vom Bildschirm nehmen (&P)", "Kopieren &als",
     "Die Ausgabefarbe als sechs Hex-Ziffern RRGGBB", "Die Zwischenablage enthält keine Farbe",
     "Abbrechen", "1 Eintrag", "2 Einträge", "Muster - ColorSMP.CSV"},
    {"C.UTF-8", "", EnglishPick, EnglishCopyAs, EnglishHexToolTip, expected::ClipboardRefusal,
     "Cancel", "1 record", "2 records", "Samples - ColorSMP.CSV"},
    // Qt has a French catalogue and Tinctara none: English throughout, never half French.
    {"fr_FR.UTF-8", "", EnglishPick, EnglishCopyAs, EnglishHexToolTip, expected::ClipboardRefusal,
     "Cancel", "1 record", "2 records", "Samples - ColorSMP.CSV"},
};

const Language *LanguageOfThisRun() {
    const QString locale = qEnvironmentVariable("LC_ALL");
    for (const Language &language : Languages) {
        if (locale == QLatin1String(language.locale)) {
            return &language;
        }
    }
    return nullptr;
}

class LanguageTest : public ColourTransferTest {
protected:
    static void SetUpTestSuite() {
        static Translations translations(QStringLiteral(TINCTARA_BUILT_TRANSLATIONS));
        translations.install();
    }

    void SetUp() override {
        language_ = LanguageOfThisRun();
        if (language_ == nullptr) {
            GTEST_SKIP() << "run by ctest under one of the table's locales";
        }
        ColourTransferTest::SetUp();
    }

    const Language *language_ = nullptr;
};

TEST_F(LanguageTest, MenusTooltipsAndMessagesSpeakTheLanguageAndCaptionsStay) {
    EXPECT_EQ(Translations(QStringLiteral(TINCTARA_BUILT_TRANSLATIONS)).language(),
              QLatin1String(language_->catalogue));
    // The Samples window's words, its plurals by the catalogue's rules.
    EXPECT_EQ(SamplesStatusText({.records = 1}), QString::fromUtf8(language_->oneRecord));
    EXPECT_EQ(SamplesStatusText({.records = 2}), QString::fromUtf8(language_->twoRecords));
    EXPECT_EQ(SamplesWindowTitle(QStringLiteral("ColorSMP.CSV")),
              QString::fromUtf8(language_->samplesTitle));
    // Qt's OK reads "OK" in each of these languages; its Cancel shows which catalogue it took.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QString::fromUtf8(language_->qtCancel));

    EXPECT_EQ(window().windowTitle(), QString::fromUtf8(expected::Caption));
    for (const auto &[name, caption] : expected::ButtonCaptions) {
        EXPECT_EQ(button(name)->text(), QString::fromUtf8(caption)) << name;
    }
    EXPECT_EQ(checkBox()->text(), QString::fromUtf8(expected::BrightLogCHKCaption));
    EXPECT_EQ(text("CommentTXT"), QString::fromUtf8(expected::DefaultComment));
    // Before any menu: the rest of the window as in every language.
    EXPECT_EQ(BrokenInvariants(window()), "");

    QMenu *menu = openMenu("OutCLRPIC");
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        entries << action->text();
    }
    menu->close();
    EXPECT_TRUE(entries.contains(QString::fromUtf8(language_->pickEntry)))
        << entries.join(u'|').toStdString();
    EXPECT_TRUE(entries.contains(QString::fromUtf8(language_->copyAsEntry)))
        << entries.join(u'|').toStdString();
    EXPECT_EQ(control("OutFFTXT")->toolTip(), QString::fromUtf8(language_->hexToolTip));

    QGuiApplication::clipboard()->clear();
    chooseEntry("InCLRPIC", Qt::Key_V);
    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.shown().front().text, QString::fromUtf8(language_->clipboardRefusal));
}

} // namespace
} // namespace tinctara::test

// Every catalogue is complete and keeps what the program fills in and what the keyboard reaches:
// each message finished, its %1 and %n arguments and its access key kept, and the access keys of
// one menu or dialog apart from each other.

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or one for each plural form
    QString type;             // "unfinished", "vanished", "obsolete" or empty
    QString menu;             // the menu or dialog whose access keys it shares, "//~ menu"
};

std::vector<Message> ReadCatalogue(const QString &path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    bool plural = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            plural = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            messages.push_back({context, {}, {}, {}, {}});
        } else if (name == u"source") {
            messages.back().source = xml.readElementText();
        } else if (name == u"translation") {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            if (!plural) {
                messages.back().translations << xml.readElementText();
            }
        } else if (name == u"numerusform") {
            messages.back().translations << xml.readElementText();
        } else if (name == u"extra-menu") {
            messages.back().menu = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The arguments a text takes, "%1 %2 %n", each once.
std::string Placeholders(const QString &text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const auto &match : placeholder.globalMatch(text)) {
        found << match.captured();
    }
    found.sort();
    found.removeDuplicates();
    return found.join(u' ').toStdString();
}

// The letters after single ampersands; "&&" is an ampersand shown.
QStringList AccessKeys(const QString &text) {
    QStringList keys;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') {
            continue;
        }
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        keys << text[i + 1].toUpper();
    }
    return keys;
}

struct Language {
    const char *code;
    // Japanese desktops show the English key after the words, "画面から取得(&P)", so that the
    // keys of the documentation work in every language.
    bool keepsSourceKeys;
};

void PrintTo(const Language &language, std::ostream *out) {
    *out << language.code;
}

class CatalogueTest : public testing::TestWithParam<Language> {};

TEST_P(CatalogueTest, EveryMessageIsFinishedAndKeepsItsArgumentsAndAccessKey) {
    const QString path = QStringLiteral(TINCTARA_TRANSLATIONS_SOURCE "/tinctara_%1.ts")
                             .arg(QLatin1String(GetParam().code));
    const std::vector<Message> messages = ReadCatalogue(path);
    ASSERT_GT(messages.size(), 100u) << path.toStdString();
    QMap<QString, QStringList> keysOfMenu;
    for (const Message &message : messages) {
        const std::string where =
            (message.context + QStringLiteral(": ") + message.source).toStdString();
        EXPECT_TRUE(message.type.isEmpty()) << message.type.toStdString() << " " << where;
        ASSERT_FALSE(message.translations.isEmpty()) << where;
        for (const QString &translation : message.translations) {
            EXPECT_FALSE(translation.trimmed().isEmpty()) << where;
            EXPECT_EQ(Placeholders(translation), Placeholders(message.source))
                << where << " -> " << translation.toStdString();
            if (message.menu.isEmpty()) {
                continue;
            }
            const QStringList sourceKeys = AccessKeys(message.source);
            const QStringList keys = AccessKeys(translation);
            EXPECT_EQ(keys.size(), 1) << where << " -> " << translation.toStdString();
            if (GetParam().keepsSourceKeys) {
                EXPECT_EQ(keys, sourceKeys) << where << " -> " << translation.toStdString();
            }
            keysOfMenu[message.context + u'/' + message.menu] << keys;
        }
    }
    for (auto menu = keysOfMenu.cbegin(); menu != keysOfMenu.cend(); ++menu) {
        const QStringList keys = menu.value();
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size())
            << "the access keys of " << menu.key().toStdString()
            << " repeat: " << keys.join(u' ').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueTest,
                         testing::Values(Language{"de", false}, Language{"ja", true}),
                         [](const testing::TestParamInfo<Language> &info) {
                             return std::string(info.param.code);
                         });

} // namespace

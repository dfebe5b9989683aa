#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace tinctara {

Translations::Translations(const QString &folder) {
    loaded_ = own_.load(QLocale::system(), QStringLiteral("tinctara"), QStringLiteral("_"), folder);
    if (loaded_) {
        // Qt's catalogue in the very language ours speaks: a missing one leaves Qt's few words
        // in English, which a user reads better than another language's.
        (void)qt_.load(QLocale(own_.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
}

void Translations::install() {
    if (!loaded_) {
        return;
    }
    QCoreApplication::installTranslator(&own_);
    if (!qt_.isEmpty()) {
        QCoreApplication::installTranslator(&qt_);
    }
}

QString Translations::language() const {
    return loaded_ ? own_.language() : QString();
}

QString InstalledTranslationsFolder() {
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/" TINCTARA_TRANSLATIONS_FROM_BIN);
}

} // namespace tinctara

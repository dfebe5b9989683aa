#pragma once

// The program's catalogue in the desktop's language, and Qt's own for that language beside it.

#include <QString>
#include <QTranslator>

namespace tinctara {

class Translations {
public:
    // Reads the catalogue for the first of the desktop's languages (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG) that has one, with its region dropped when only the language has one
    // (de_AT takes de), from folder. Qt's own words are loaded only with ours, so that a
    // language without a catalogue stays English throughout rather than half translated.
    explicit Translations(const QString &folder);

    // Puts both catalogues before every translation the application object makes; once more
    // for each new application object, since each keeps its own list.
    void install();

    // The catalogue's language, "de"; empty when the program speaks English.
    QString language() const;

private:
    QTranslator own_;
    QTranslator qt_;
    bool loaded_ = false;
};

// The installed catalogues' folder, found from the program's own place, which holds in the build
// tree too. Needs the application object.
QString InstalledTranslationsFolder();

} // namespace tinctara

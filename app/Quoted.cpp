#include "Quoted.h"

#include <QChar>

#include <string>

namespace tinctara {
namespace {

QString Escaped(char32_t character) {
    switch (character) {
    case U'\\':
        return QStringLiteral("\\\\");
    case U'\n':
        return QStringLiteral("\\n");
    case U'\r':
        return QStringLiteral("\\r");
    case U'\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    // Controls, format characters such as the bidirectional overrides, unassigned ones, and
    // the line and paragraph separators, which a terminal may break the line at.
    const QChar::Category category = QChar::category(character);
    if (!QChar::isPrint(character) || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph) {
        const bool byte = character < 0x100;
        return (byte ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
               QString::number(character, 16).toUpper().rightJustified(byte ? 2 : 4, u'0');
    }
    return QString::fromStdU32String(std::u32string(1, character));
}

} // namespace

QString Quoted(const QString &text) {
    constexpr size_t Shown = 60;
    // Counted in characters, so that a cut never splits one.
    const std::u32string characters = text.toStdU32String();
    QString quoted(QLatin1Char('\''));
    for (size_t i = 0; i < characters.size() && i < Shown; ++i) {
        quoted += Escaped(characters[i]);
    }
    return quoted + (characters.size() > Shown ? QStringLiteral("...'") : QStringLiteral("'"));
}

} // namespace tinctara

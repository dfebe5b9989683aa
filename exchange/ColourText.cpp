#include "ColourText.h"

#include <QRegularExpression>

#include <algorithm>

namespace tinctara {
namespace {

bool IsHexDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

std::optional<QColor> FromFunctionalNotation(QStringView text) {
    // ASCII digits only: \d would also take full-width digits, which toInt cannot read.
    static const QRegularExpression rgb(
        R"(^rgb\(\s*([0-9]{1,3})\s*,\s*([0-9]{1,3})\s*,\s*([0-9]{1,3})\s*\)$)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = rgb.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    int components[3];
    for (int i = 0; i < 3; ++i) {
        components[i] = match.capturedView(i + 1).toInt();
        if (components[i] > 255) {
            return std::nullopt;
        }
    }
    return QColor(components[0], components[1], components[2]);
}

} // namespace

std::optional<QColor> ColourFromText(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    if (trimmed.startsWith(u'#')) {
        // QColor reads more lengths than these (with alpha, 12 bits, 16 bits), which are no
        // form a user hands over as a colour value.
        const QStringView digits = trimmed.mid(1);
        if ((digits.size() != 3 && digits.size() != 6) || !IsHexDigits(digits)) {
            return std::nullopt;
        }
        return QColor::fromString(trimmed);
    }
    if (trimmed.size() == 6 && IsHexDigits(trimmed)) {
        return QColor::fromString(QString(u'#' + trimmed.toString()));
    }
    if (std::optional<QColor> functional = FromFunctionalNotation(trimmed)) {
        return functional;
    }
    const QColor named = QColor::fromString(trimmed);
    // "transparent" is a name QColor knows, but no colour a swatch could take.
    if (!named.isValid() || named.alpha() != 255) {
        return std::nullopt;
    }
    return named;
}

} // namespace tinctara

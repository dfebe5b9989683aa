/*
 * Builds the random texts a soak run types into the boxes, and says which can be typed and how
 * they read in a report. RandomBoxText draws one kind of text by weight and hands over to a helper
 * for numbers, hex colours, ampersand numbers or mixed characters. The helpers share the caller's
 * SoakRandom, so each draw moves the sequence on for those after it.
 */
#include "SoakTexts.h"

#include <QList>

namespace tinctara::test {
namespace {

// size must not exceed the length of alphabet, as it alone bounds the index. A count of 0 gives an
// empty text.
QString Digits(SoakRandom &random, int count, const char *alphabet, int size) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QLatin1Char(alphabet[random.below(size)]);
    }
    return text;
}

// Malformed numbers are wanted too: no digits after the point gives "12.", and none after the
// exponent gives "12E".
QString Number(SoakRandom &random) {
    static const char *const Signs[] = {"", "", "", "-", "+", " -", "--"};
    QString text = QString::fromLatin1(random.pick(Signs));
    text += Digits(random, random.between(1, random.percent(10) ? 400 : 9), "0123456789", 10);
    if (random.percent(25)) {
        text += "." + Digits(random, random.between(0, 4), "0123456789", 10);
    }
    if (random.percent(20)) {
        static const char *const Exponents[] = {"E", "e", "E+", "E-", "e-"};
        text += QString::fromLatin1(random.pick(Exponents)) +
                Digits(random, random.between(0, 4), "0123456789", 10);
    }
    if (random.percent(15)) {
        text = " " + text + "  ";
    }
    return text;
}

QString HexColour(SoakRandom &random) {
    // Four of the eight entries are 6, so half the texts have the right number of digits before
    // any "#" or spaces are added.
    static const int Lengths[] = {6, 6, 6, 6, 0, 5, 7, 12};
    QString text = Digits(random, random.pick(Lengths), "0123456789ABCDEFabcdef", 22);
    if (random.percent(15)) {
        text = "#" + text;
    }
    if (random.percent(20)) {
        text = " " + text + " ";
    }
    return text;
}

// The digits are not matched to the prefix, so "&O" can be followed by 9, F or x.
QString AmpersandNumber(SoakRandom &random) {
    static const char *const Prefixes[] = {"&H", "&h", "&O", "&o", "& H", "&"};
    return QString::fromLatin1(random.pick(Prefixes)) +
           Digits(random, random.between(0, random.percent(20) ? 40 : 6), "0123456789ABCDEFabx",
                  19);
}

// Characters beyond a plain keyboard: full-width digits and letters, an ideographic and a
// no-break space, emoji (two UTF-16 units each), NUL, Arabic and Hebrew letters and digits,
// bidirectional controls, a tab and line breaks.
const char16_t *const Strangers[] = {
    u"０",     u"９",       u"Ｆ",
    u"ａ",     u"\u3000",   u"\u00A0",
    u"😀",      u"👍🏽", u"\U0001F1EF\U0001F1F5",
    u"م",      u"ر",        u"ش",
    u"١",      u"٣",        u"ש",
    u"ל",      u"\u05D5",   u"\u202E",
    u"\u200F", u"\t",       u"\n",
    u"\r",     u"é",        u"ß",
    u"\uFFFD", u"\uFEFF",
};

QString Stranger(SoakRandom &random) {
    if (random.percent(10)) {
        // NUL cannot stand in Strangers: fromUtf16 reads up to the terminating zero and would
        // return an empty text for it.
        return QString(QChar(u'\0'));
    }
    return QString::fromUtf16(random.pick(Strangers));
}

// length counts pieces, not UTF-16 units, since one stranger can be an emoji of several units.
QString Soup(SoakRandom &random, int length) {
    QString text;
    for (int i = 0; i < length; ++i) {
        if (random.percent(35)) {
            text += Stranger(random);
        } else {
            text += QLatin1Char("0123456789abcdefABCDEFH&+-.eE ,#"[random.below(32)]);
        }
    }
    return text;
}

} // namespace

// The bounds are cumulative percentages: 6 spaces or nothing, 24 numbers, 15 hex, 7 ampersand, 4
// full-width, 2 very long and the remaining 42 soup.
QString RandomBoxText(SoakRandom &random) {
    const int kind = random.below(100);
    if (kind < 6) {
        return QString(random.below(3), QLatin1Char(' '));
    }
    if (kind < 30) {
        return Number(random);
    }
    if (kind < 45) {
        return HexColour(random);
    }
    if (kind < 52) {
        return AmpersandNumber(random);
    }
    if (kind < 56) {
        // Six full-width hex digits look right and are not.
        return QString::fromUtf16(u"ＦＦ０００") + Stranger(random);
    }
    if (kind < 58) {
        // Very long: past the box's own limit now and then.
        const QString piece = random.percent(50) ? Number(random) : Soup(random, 5);
        // The division rounds down, so the length never exceeds the number drawn: 1000 with a
        // piece of 7 gives 142 repeats, 994 units.
        return piece.repeated(random.between(1000, 40000) / std::max<qsizetype>(1, piece.size()));
    }
    return Soup(random, random.between(1, 24));
}

bool Typeable(const QString &text) {
    for (const QChar c : text) {
        if (c.isSurrogate() || !c.isPrint()) {
            return false;
        }
    }
    return true;
}

std::string Describe(const QString &text) {
    constexpr qsizetype Shown = 48;
    // Counting code points keeps an emoji whole and makes it count once towards the limit and the
    // reported length.
    const QList<uint> chars = text.toUcs4();
    std::string out = "\"";
    for (qsizetype i = 0; i < std::min(chars.size(), Shown); ++i) {
        const uint c = chars[i];
        // Quotes and backslashes are escaped as well, so that they cannot be taken for the closing
        // quote or an escape.
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
            out += static_cast<char>(c);
        } else {
            out += QString::asprintf("\\u{%X}", c).toStdString();
        }
    }
    out += "\"";
    if (chars.size() > Shown) {
        out += "... (" + std::to_string(chars.size()) + " characters)";
    }
    return out;
}

} // namespace tinctara::test

/*
 * Holds one fixed table of hex box texts, each with the colour it gives or the refusal it meets,
 * and finds a case by its text. Three builders keep the outcomes apart: a case has a colour and no
 * refusal, or a refusal and no colour. The table is built on the first call and lasts until the
 * program ends, so the span and the pointers handed out stay valid.
 */
#include "HexBoxCases.h"

#include "ExpectedTexts.h"

#include <algorithm>

namespace tinctara::test {
namespace {

using Components = std::array<int, 3>;

HexBoxCase Taken(const char *label, const QString &text, Components colour) {
    return {label, text, QString(), colour};
}
// Serves for short texts as well as long ones. "1234😀" counts as five characters and belongs here;
// "12345😀" counts as six and is a NotHex case.
HexBoxCase TooLong(const char *label, const QString &text) {
    return {label, text, expected::LengthRefusal, std::nullopt};
}
// Six characters once spaces are trimmed, at least one of them no hex digit. A no-break space is
// not trimmed, so it counts as the sixth.
HexBoxCase NotHex(const char *label, const QString &text) {
    return {label, text, expected::CharacterRefusal, std::nullopt};
}

} // namespace

std::span<const HexBoxCase> HexBoxCases() {
    // Lengths are checked before characters: a text of the wrong length gets the length refusal
    // whatever it holds.
    static const HexBoxCase Cases[] = {
        Taken("Lower", "ff8000", {255, 128, 0}),
        Taken("Upper", "FF8000", {255, 128, 0}),
        Taken("MixedCase", "fF80aB", {255, 128, 171}),
        Taken("EveryLetter", "9AbCdE", {154, 188, 222}),
        Taken("Black", "000000", {0, 0, 0}),
        Taken("White", "ffffff", {255, 255, 255}),
        Taken("SpacesAround", "  Ff8000  ", {255, 128, 0}),
        Taken("LeadingSpace", " 0a0b0c", {10, 11, 12}),
        Taken("TrailingSpaces", "123456   ", {18, 52, 86}),
        TooLong("Empty", ""),
        TooLong("SpacesOnly", "   "),
        TooLong("FiveDigits", "12345"),
        TooLong("FiveDigitsInSpaces", " abcde "),
        TooLong("SevenDigits", "1234567"),
        TooLong("TwelveDigits", "ff8000ff8000"),
        TooLong("NumberSignAndSix", "#ff8000"),
        TooLong("TabBefore", "\tff8000"),
        TooLong("LineBreakAfter", "ff8000\n"),
        TooLong("FourDigitsAndAnEmoji", QString::fromUtf16(u"1234😀")),
        TooLong("ThousandDigits", QString(1000, QLatin1Char('f'))),
        NotHex("NumberSignAndFive", "#ff800"),
        NotHex("InnerSpace", "ff 800"),
        NotHex("LetterG", "ff80zg"),
        NotHex("AmpersandPrefix", "&HFF00"),
        NotHex("MinusSign", "-12345"),
        NotHex("NoBreakSpaceBefore", QString::fromUtf16(u"\u00A0ff800")),
        NotHex("IdeographicSpaceAfter", QString::fromUtf16(u"ff800\u3000")),
        NotHex("FullWidthDigits", QString::fromUtf16(u"ＦＦ８０００")),
        NotHex("FiveDigitsAndAnEmoji", QString::fromUtf16(u"12345😀")),
        NotHex("NulAmongDigits", "ff" + QString(QChar(u'\0')) + "800"),
    };
    return Cases;
}

const HexBoxCase *FindHexBoxCase(const QString &text) {
    const std::span<const HexBoxCase> cases = HexBoxCases();
    // Compares untrimmed and by case: "ff8000" and "FF8000" are separate cases.
    const auto found = std::find_if(cases.begin(), cases.end(),
                                    [&](const HexBoxCase &c) { return c.text == text; });
    return found == cases.end() ? nullptr : &*found;
}

} // namespace tinctara::test

/*
 * Turns a pasted text into one colour, several possible colours, or a reason for refusal.
 * ReadColourText trims the text and picks a reader by its first characters; a text that no prefix,
 * number or plain hex claims ends in Function, which falls back on colour names. The readers share
 * two tools: HexNumber for runs of hex digits, and Cursor with ReadParts for whole numbers and
 * their separators. Range checks come before values are narrowed to int, and a reader accepts a
 * text only if it accounts for all of it.
 */
#include "ColourTextReading.h"

#include "ColorState.h"
#include "ColourFunctionReading.h"
#include "ColourNames.h"
#include "DecimalConversion.h"
#include "HexText.h"
#include "Hsl.h"
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace tinctara {
namespace {

// Folds ASCII letters only; other characters pass unchanged.
char32_t LowerCase(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

// Only the text is folded, so the prefix must be given in lower case. The size test comes first
// because std::equal reads as many characters of the text as the prefix has.
bool StartsWithNoCase(std::u32string_view text, std::u32string_view lowerPrefix) {
    return text.size() >= lowerPrefix.size() &&
           std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(),
                      [](char32_t p, char32_t c) { return LowerCase(c) == p; });
}

// 1 to 8 hex digits and nothing else.
std::optional<uint64_t> HexNumber(std::u32string_view digits) {
    // Eight digits keep the value within 32 bits, which the shifts and masks of the callers count
    // on. Empty digits, as after a bare "0x", are no number.
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (char32_t c : digits) {
        const int d = HexDigitValue(c);
        if (d < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<uint64_t>(d);
    }
    return value;
}

// 33023 is 0x0080FF: red FF, green 80, blue 00, which is orange. Bits above the 24th are dropped,
// so callers check the range first.
Rgb RedLow(uint64_t value) {
    return {static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>((value >> 16) & 0xFF)};
}

// A value 0..Max1677 whose byte order the text does not say; hexText, if any, what its digits
// give as a hex text.
ColourTextReading EitherByteOrder(uint64_t value, std::optional<Rgb> hexText = std::nullopt) {
    const Rgb redLow = RedLow(value);
    const Rgb redHigh{redLow.blue, redLow.green, redLow.red};
    // A hex reading that repeats one of the other two adds no choice. "128128" keeps all three:
    // (128, 244, 1), (1, 244, 128) and, as hex, (18, 129, 40).
    if (hexText == redLow || hexText == redHigh) {
        hexText.reset();
    }
    // A value such as 0x808080 is the same grey in both orders and needs no question, unless the
    // hex reading still differs.
    if (redLow == redHigh && !hexText) {
        return redLow;
    }
    return AmbiguousNumber{redLow, redHigh, hexText};
}

// A value of a red-low hex literal, whose top byte must be zero.
ColourTextReading RedLowLiteral(uint64_t value) {
    if (value > Max1677) {
        return ColourTextRefusal::TopByteNotZero;
    }
    return RedLow(value);
}

// Six hex digits as the hex box reads them.
std::optional<Rgb> HexBox(std::u32string_view text) {
    // The hex box's own parser works on a state, so it gets a local one that is dropped
    // afterwards.
    ColorState scratch;
    if (ActFFto255(scratch, text) != HexRefusal::None) {
        return std::nullopt;
    }
    return InputRgb(scratch);
}

// Walks forward over a text it does not own, which must outlive it. There is no way back: a second
// attempt at the same text needs a new Cursor.
class Cursor {
public:
    explicit Cursor(std::u32string_view text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    // Whether any blank was skipped.
    bool skipBlanks() {
        const size_t from = at_;
        while (at_ < text_.size() && (text_[at_] == U' ' || text_[at_] == U'\t')) {
            ++at_;
        }
        return at_ > from;
    }
    bool take(char32_t c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // The run of ASCII letters here, in lower case.
    std::u32string letters() {
        std::u32string word;
        while (at_ < text_.size() && LowerCase(text_[at_]) >= U'a' &&
               LowerCase(text_[at_]) <= U'z') {
            word.push_back(LowerCase(text_[at_++]));
        }
        return word;
    }
    // Decimal digits here; a number too long for any range reads as a large one.
    std::optional<uint64_t> wholeNumber() {
        if (at_ == text_.size() || !IsDigit(text_[at_])) {
            return std::nullopt;
        }
        uint64_t value = 0;
        for (; at_ < text_.size() && IsDigit(text_[at_]); ++at_) {
            // The cap of 2^40 keeps the next multiplication by ten within 64 bits and lies above
            // every limit checked later. The loop still consumes the remaining digits, so atEnd
            // stays meaningful.
            value = std::min<uint64_t>(value * 10 + (text_[at_] - U'0'), uint64_t{1} << 40);
        }
        return value;
    }

private:
    std::u32string_view text_;
    size_t at_ = 0;
};

using Parts = std::array<uint64_t, 3>;

// Three whole numbers, parted by commas with blanks around them or, where blanksPart, by
// blanks alone, the same way throughout; "%" after those that percent marks.
std::optional<Parts> ReadParts(Cursor &cursor, bool blanksPart, std::array<bool, 3> percent) {
    Parts parts{};
    // Unset until the first separator decides the style; "1, 2 3" then fails at the second one.
    std::optional<bool> byCommas;
    cursor.skipBlanks();
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            // Blanks go first, so that "1 , 2" counts as parted by a comma and not by blanks.
            const bool blanks = cursor.skipBlanks();
            const bool comma = cursor.take(U',');
            if ((!comma && !(blanksPart && blanks)) || byCommas.value_or(comma) != comma) {
                return std::nullopt;
            }
            byCommas = comma;
            cursor.skipBlanks();
        }
        const std::optional<uint64_t> number = cursor.wholeNumber();
        // The "%" must touch its number: "50 %" fails.
        if (!number || (percent[i] && !cursor.take(U'%'))) {
            return std::nullopt;
        }
        parts[i] = *number;
    }
    cursor.skipBlanks();
    return parts;
}

// The check must precede the casts: the capped 2^40 would become 0 as an int and pass for a valid
// component.
ColourTextReading Components(const Parts &parts) {
    if (std::any_of(parts.begin(), parts.end(), [](uint64_t p) { return p > 255; })) {
        return ColourTextRefusal::ComponentAbove255;
    }
    return Rgb{static_cast<int>(parts[0]), static_cast<int>(parts[1]), static_cast<int>(parts[2])};
}

ColourTextReading Hsl(const Parts &parts) {
    if (parts[0] > 360 || parts[1] > 100 || parts[2] > 100) {
        return ColourTextRefusal::HslOutOfRange;
    }
    return RgbOfHsl(
        {static_cast<int>(parts[0]), static_cast<int>(parts[1]), static_cast<int>(parts[2])});
}

// The colour of eight hex digits read as AARRGGBB, where the alpha is FF.
std::optional<Rgb> OpaqueAarrggbb(uint64_t value) {
    if ((value >> 24) != 0xFF) {
        return std::nullopt;
    }
    return Rgb{static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
               static_cast<int>(value & 0xFF)};
}

ColourTextReading EightDigits(uint64_t value) {
    // Moves the last byte to the top, so RRGGBBAA can be tested as AARRGGBB. "FF8000FF" is opaque
    // both ways: (255, 128, 0) and (128, 0, 255).
    const std::optional<Rgb> rrggbbaa = OpaqueAarrggbb(((value & 0xFF) << 24) | (value >> 8));
    const std::optional<Rgb> aarrggbb = OpaqueAarrggbb(value);
    if (!rrggbbaa && !aarrggbb) {
        return ColourTextRefusal::Translucent;
    }
    // Both being empty was ruled out above, so equal readings both hold a colour.
    if (rrggbbaa == aarrggbb) {
        return *rrggbbaa;
    }
    return AlphaReadings{rrggbbaa, aarrggbb};
}

ColourTextReading CssHex(std::u32string_view digits) {
    if (const std::optional<Rgb> colour = HexBox(digits); colour && digits.size() == 6) {
        return *colour;
    }
    const std::optional<uint64_t> value = HexNumber(digits);
    // HexNumber has vetted the digits as well, so HexDigitValue cannot return a negative number
    // below.
    if (!value || (digits.size() != 3 && digits.size() != 4 && digits.size() != 8)) {
        return ColourTextRefusal::NotAForm;
    }
    if (digits.size() == 8) {
        return EightDigits(*value);
    }
    if (digits.size() == 4 && HexDigitValue(digits[3]) != 15) {
        return ColourTextRefusal::Translucent;
    }
    // Repeating a hex digit is d * 16 + d, or d * 17: "#F80" gives (255, 136, 0).
    const auto doubled = [&](size_t i) { return HexDigitValue(digits[i]) * 17; };
    return Rgb{doubled(0), doubled(1), doubled(2)};
}

// The value decides, not the digit count: "$000080FF" and "$80FF" are the same orange.
ColourTextReading PascalHex(std::u32string_view digits) {
    const std::optional<uint64_t> value = HexNumber(digits);
    if (!value) {
        return ColourTextRefusal::NotAForm;
    }
    if (*value > Max1677) {
        return ColourTextRefusal::PascalSystemColour;
    }
    return RedLow(*value);
}

// A colour name, "≈ " before it allowed as the name form writes it.
ColourTextReading Name(std::u32string_view text) {
    if (text.starts_with(U'≈')) {
        text = TrimBlanks(text.substr(1));
    }
    if (const std::optional<Rgb> colour = ColourOfName(text)) {
        return *colour;
    }
    // "transparent" has 11 letters, so prefix and length together demand the whole word.
    if (StartsWithNoCase(text, U"transparent") && text.size() == 11) {
        return ColourTextRefusal::Translucent;
    }
    return ColourTextRefusal::NotAForm;
}

ColourTextReading CHex(std::u32string_view digits) {
    const std::optional<uint64_t> value = HexNumber(digits);
    if (!value) {
        return ColourTextRefusal::NotAForm;
    }
    // Here the digit count matters, leading zeros included: 0x0080FF is ambiguous, 0x000080FF is
    // red low only.
    if (digits.size() <= 6) {
        return EitherByteOrder(*value);
    }
    // Tested before the red-low reading, which would refuse 0xFFFF8000 for its top byte.
    if (const std::optional<Rgb> opaque = OpaqueAarrggbb(*value); opaque && digits.size() == 8) {
        return *opaque;
    }
    return RedLowLiteral(*value);
}

ColourTextReading BasicHex(std::u32string_view digits) {
    // "&H&" leaves no digits and is refused by HexNumber.
    if (digits.ends_with(U'&')) {
        digits.remove_suffix(1);
    }
    const std::optional<uint64_t> value = HexNumber(digits);
    if (!value) {
        return ColourTextRefusal::NotAForm;
    }
    return RedLowLiteral(*value);
}

// A decimal value, or the three component boxes' numbers; no form for any other text.
ColourTextReading Numbers(std::u32string_view text) {
    Cursor cursor(text);
    if (const std::optional<uint64_t> value = cursor.wholeNumber(); value && cursor.atEnd()) {
        if (*value > Max1677) {
            return ColourTextRefusal::ValueAbove16777215;
        }
        return EitherByteOrder(*value, HexBox(text));
    }
    // The first cursor has already passed the leading number, so the parts are read from the start
    // again.
    Cursor parts(text);
    if (const std::optional<Parts> numbers = ReadParts(parts, false, {});
        numbers && parts.atEnd()) {
        return Components(*numbers);
    }
    return ColourTextRefusal::NotAForm;
}

// rgb(...), RGB(...) and hsl(...), the functions of CSS numbers, or a colour name.
ColourTextReading Function(std::u32string_view text) {
    if (std::optional<ColourTextReading> reading = ReadNumberFunction(text)) {
        return *reading;
    }
    Cursor cursor(text);
    const std::u32string name = cursor.letters();
    const bool hsl = name == U"hsl";
    if (!hsl && name != U"rgb") {
        // The whole text goes on, not just the letters read, so a name followed by anything else
        // is not cut short to fit.
        return Name(text);
    }
    cursor.skipBlanks();
    if (!cursor.take(U'(')) {
        return ColourTextRefusal::NotAForm;
    }
    // Only hsl demands "%", and only on its last two parts.
    const std::optional<Parts> parts = ReadParts(cursor, true, {false, hsl, hsl});
    if (!parts || !cursor.take(U')') || !cursor.atEnd()) {
        return ColourTextRefusal::NotAForm;
    }
    return hsl ? Hsl(*parts) : Components(*parts);
}

} // namespace

ColourTextReading ReadColourText(std::u32string_view input) {
    const std::u32string_view text = TrimBlanks(input);
    if (StartsWithNoCase(text, U"0x")) {
        return CHex(text.substr(2));
    }
    if (StartsWithNoCase(text, U"&h")) {
        return BasicHex(text.substr(2));
    }
    // Decimal comes before plain hex, or "128128" would lose its decimal readings. Only NotAForm
    // falls through, as for "8000FF", which HexBox then reads; other refusals are final.
    if (!text.empty() && IsDigit(text.front())) {
        if (ColourTextReading numbers = Numbers(text);
            numbers != ColourTextReading(ColourTextRefusal::NotAForm)) {
            return numbers;
        }
    }
    if (const std::optional<Rgb> colour = HexBox(text)) {
        return *colour;
    }
    if (text.starts_with(U'#')) {
        return CssHex(text.substr(1));
    }
    if (text.starts_with(U'$')) {
        return PascalHex(text.substr(1));
    }
    return Function(text);
}

} // namespace tinctara

/*
 * Reads numbers out of typed text and writes whole numbers back as text. TextToNumber first drops
 * blanks, then sends "&H" and "&O" texts to the radix reader and the rest to the decimal one. Both
 * stop at the first character that does not fit and give 0 when no digit was read, so no text is
 * refused. Digits are matched by ASCII range and converted by from_chars and to_chars, which keeps
 * the locale out.
 */
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace tinctara {
namespace {

// These vanish anywhere in the text, so "1 2" reads as 12. A carriage return is kept and ends the
// number.
bool IsDropped(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n';
}
// "&H"/"&O" numbers: unsigned, as many digits as follow; too many overflow to infinity.
double ReadRadixNumber(const std::u32string &text, size_t from, int base) {
    double value = 0;
    for (size_t i = from; i < text.size(); ++i) {
        const int d = HexDigitValue(text[i]);
        // A digit too large for the base also ends the number: "&O18" is 1.
        if (d < 0 || d >= base) {
            break;
        }
        value = value * base + d;
    }
    return value;
}

// Reads the longest decimal prefix: sign, digits, "." digits, exponent. Builds an ASCII copy
// for from_chars, which is locale-independent.
double ReadDecimalPrefix(const std::u32string &text) {
    std::string ascii;
    size_t i = 0;
    auto take = [&](char32_t c) { ascii.push_back(static_cast<char>(c)); };
    bool negative = false;
    if (i < text.size() && (text[i] == U'+' || text[i] == U'-')) {
        // The sign stays out of the ASCII copy, since from_chars rejects a leading plus, and is
        // applied to the result.
        negative = text[i] == U'-';
        ++i;
    }
    // Decimal exponent of the leading significant digit, to tell overflow from underflow.
    long long magnitude = 0;
    // Leading zeros do not count: "250" ends with magnitude 3, "0.025" with -1.
    bool significant = false;
    size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
        significant = significant || text[i] != U'0';
        magnitude += significant ? 1 : 0;
        take(text[i]);
    }
    // A point is taken when a digit follows, so "5." reads as 5 and ".5" as 0.5.
    if (i + 1 < text.size() && text[i] == U'.' && IsDigit(text[i + 1])) {
        take(U'.');
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
            if (!significant) {
                significant = text[i] != U'0';
                magnitude -= significant ? 0 : 1;
            }
            take(text[i]);
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (i < text.size() && (text[i] == U'E' || text[i] == U'e')) {
        // Looks ahead with its own index, so that an exponent mark without digits is left out:
        // "5e+" reads as 5.
        size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == U'+' || text[j] == U'-')) {
            expNegative = text[j] == U'-';
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            ascii.push_back('e');
            if (expNegative) {
                ascii.push_back('-');
            }
            long long exponent = 0;
            for (; j < text.size() && IsDigit(text[j]); ++j) {
                take(text[j]);
                // The cap keeps a long run of exponent digits from overflowing, while staying
                // large enough to decide the sign of an ordinary text's magnitude.
                exponent = std::min<long long>(exponent * 10 + (text[j] - U'0'), 1'000'000'000);
            }
            magnitude += expNegative ? -exponent : exponent;
        }
    }
    double value = 0;
    // from_chars reports too large and too small alike and leaves value unchanged. The magnitude
    // tells them apart: "1e400" has 401 and becomes infinity, "1e-400" has -399 and becomes 0.
    if (std::from_chars(ascii.data(), ascii.data() + ascii.size(), value).ec ==
        std::errc::result_out_of_range) {
        value = (significant && magnitude > 0) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

// The result is a view into the caller's text, which must outlive it. Text made up wholly of
// trimmed characters gives an empty view.
std::u32string_view Trim(std::u32string_view text, std::u32string_view trimmed) {
    const size_t first = text.find_first_not_of(trimmed);
    if (first == std::u32string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(trimmed) - first + 1);
}

std::string WholeNumberText(long long value) {
    // A 64-bit value takes at most 20 characters with its sign, so to_chars has room. It writes no
    // terminator, hence the end pointer.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

int HexDigitValue(char32_t c) {
    if (IsDigit(c)) {
        return static_cast<int>(c - U'0');
    }
    if (c >= U'A' && c <= U'F') {
        return static_cast<int>(c - U'A') + 10;
    }
    if (c >= U'a' && c <= U'f') {
        return static_cast<int>(c - U'a') + 10;
    }
    return -1;
}

std::u32string_view TrimSpaces(std::u32string_view text) {
    return Trim(text, U" ");
}

std::u32string_view TrimBlanks(std::u32string_view text) {
    return Trim(text, U" \t\r\n");
}

double TextToNumber(std::u32string_view text) {
    std::u32string kept;
    kept.reserve(text.size());
    for (char32_t c : text) {
        if (!IsDropped(c)) {
            kept.push_back(c);
        }
    }
    // The length is checked before the second character is read; a lone "&" goes to the decimal
    // reader and gives 0.
    if (kept.size() >= 2 && kept[0] == U'&') {
        if (kept[1] == U'H' || kept[1] == U'h') {
            return ReadRadixNumber(kept, 2, 16);
        }
        if (kept[1] == U'O' || kept[1] == U'o') {
            return ReadRadixNumber(kept, 2, 8);
        }
    }
    return ReadDecimalPrefix(kept);
}

std::string ComponentText(int16_t component) {
    return WholeNumberText(component);
}

std::string ValueText(double value) {
    // The cast cuts the fraction off towards zero, so 12.9 gives "12".
    return WholeNumberText(static_cast<long long>(value));
}

} // namespace tinctara

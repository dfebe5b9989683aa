/*
 * Derives the outcome of a hex text by trimming, counting and then converting it digit by digit,
 * with no look at the table of cases.
 */
#include "HexBoxOracle.h"

#include "ExpectedTexts.h"

#include <QList>

namespace tinctara::test {
namespace {

// Matches the ASCII ranges alone, so a full-width digit gives -1 like any other character.
int HexDigitValue(uint c) {
    if (c >= '0' && c <= '9') {
        return static_cast<int>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<int>(c - 'A') + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<int>(c - 'a') + 10;
    }
    return -1;
}

} // namespace

HexBoxOutcome ExpectedHexBoxOutcome(const QString &boxText) {
    QList<uint> chars = boxText.toUcs4();
    while (!chars.isEmpty() && chars.front() == ' ') {
        chars.removeFirst();
    }
    while (!chars.isEmpty() && chars.back() == ' ') {
        chars.removeLast();
    }
    if (chars.size() != 6) {
        return {expected::LengthRefusal, std::nullopt};
    }
    std::array<int, 6> digits{};
    for (qsizetype i = 0; i < 6; ++i) {
        digits[static_cast<size_t>(i)] = HexDigitValue(chars[i]);
        if (digits[static_cast<size_t>(i)] < 0) {
            return {expected::CharacterRefusal, std::nullopt};
        }
    }
    // Each pair is a high and a low digit: "ff8000" gives 16 * 15 + 15 = 255, 16 * 8 + 0 = 128 and
    // 0.
    return {QString(), std::array<int, 3>{16 * digits[0] + digits[1], 16 * digits[2] + digits[3],
                                          16 * digits[4] + digits[5]}};
}

} // namespace tinctara::test

#pragma once

// Texts of InFFTXT and what a press of BTN_FF makes of each, written out: the colour it takes,
// or the refusal it shows while the colour stays. Only spaces are trimmed, and characters count
// as code points: an emoji is one character, not two.

#include <QString>

#include <array>
#include <optional>
#include <span>

namespace tinctara::test {

struct HexBoxCase {
    const char *label;
    QString text;
    QString refusal;                          // empty when the text is taken
    std::optional<std::array<int, 3>> colour; // red, green, blue when it is taken
};

std::span<const HexBoxCase> HexBoxCases();

// The case of exactly that text, or null.
const HexBoxCase *FindHexBoxCase(const QString &text);

} // namespace tinctara::test

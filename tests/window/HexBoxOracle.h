#pragma once

// What pressing BTN_FF should do with a given text of InFFTXT, worked out from the rule the
// user is told: trim the spaces, six characters, each a hexadecimal digit of either case.

#include <QString>

#include <array>
#include <optional>

namespace tinctara::test {

struct HexBoxOutcome {
    QString refusal;                          // empty when the text is taken
    std::optional<std::array<int, 3>> colour; // red, green, blue when it is taken
};

// Characters are counted as Unicode code points: an emoji is one character, not two.
HexBoxOutcome ExpectedHexBoxOutcome(const QString &boxText);

} // namespace tinctara::test

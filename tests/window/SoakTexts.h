#pragma once

// The random source of the soak and the texts it types: numbers in every form the lenient
// reading knows, hex texts right and wrong, and characters that do not belong in any box.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace tinctara::test {

// mt19937_64 is fully defined by the standard and the reductions below are plain arithmetic, so a
// seed gives the same sequence with every standard library.
class SoakRandom {
public:
    explicit SoakRandom(uint64_t seed) : engine_(seed) {}

    // 0 to n - 1.
    int below(int n) { return static_cast<int>(engine_() % static_cast<uint64_t>(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int chance) { return below(100) < chance; }
    template <typename Items> auto pick(const Items &items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(std::size(items))))];
    }

private:
    std::mt19937_64 engine_;
};

QString RandomBoxText(SoakRandom &random);

// Whether a keyboard can type the text key by key: printable characters of the basic plane.
bool Typeable(const QString &text);

// The text for a failure report: printable ASCII as it is, anything else as \u{...}, and
// shortened, with its length, when it is long.
std::string Describe(const QString &text);

} // namespace tinctara::test

/*
 * Tests the reading of number text as a single colour component or as a 24-bit value, and the
 * arithmetic that joins three components into that value and splits it again. Tables of exact
 * cases fix rounding, clamping and byte order, and whole ColorState comparisons show which fields
 * a call may write. A parameterised suite then feeds extreme texts to both readers and checks the
 * range of the results. Last, the full value range goes through text, split and recomposition on
 * several threads, whose findings the main thread reports after joining them.
 */
#include "model/DecimalConversion.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace tinctara {
namespace {

using namespace std::string_literals;

struct ComponentCase {
    std::u32string text;
    double component;
};

TEST(TrimInt255, ReadsCutsOffTheFractionAndClamps) {
    // Blanks inside a number are skipped, so "1 2" is 12, while a comma ends it, so "1,5" is 1.
    // The fraction is cut off and not rounded: 254.999 gives 254. Clamping applies to prefixed
    // numbers too: &H100 is 256 and gives 255. Full-width digits don't count as digits and give 0.
    const ComponentCase cases[] = {
        {U"", 0},        {U"   ", 0},     {U" 42 ", 42}, {U"255", 255},     {U"256", 255},
        {U"300", 255},   {U"-1", 0},      {U"12.9", 12}, {U"-0.5", 0},      {U"7abc", 7},
        {U"abc", 0},     {U"1 2", 12},    {U"1,5", 1},   {U"2E2", 200},     {U"&HFF", 255},
        {U"&H100", 255}, {U"\t42\n", 42}, {U"0.999", 0}, {U"254.999", 254}, {U"\uFF14\uFF12", 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TrimInt255(c.text), c.component) << testing::PrintToString(c.text);
    }
}

struct ComposeCase {
    int16_t red, green, blue;
    // The value is red + 256 * green + 65536 * blue, so 255, 128, 0 gives 255 + 32768 = 33023.
    double value;
};

TEST(ActUnder255to1677, ComposesWithRedInTheLowByte) {
    const ComposeCase cases[] = {
        {255, 0, 0, 255},          {0, 255, 0, 65280}, {0, 0, 255, 16711680},
        {255, 255, 255, 16777215}, {0, 0, 0, 0},       {255, 128, 0, 33023},
    };
    for (const auto &c : cases) {
        ColorState s = test::MarkedState();
        test::SetInputComponents(s, c.red, c.green, c.blue);
        // Copied after the inputs are set, so the expected state differs from the starting one in
        // In1677 alone.
        ColorState expected = s;
        expected.In1677 = c.value;
        ActUnder255to1677(s);
        EXPECT_EQ(test::AllFields(s), test::AllFields(expected))
            << c.red << "," << c.green << "," << c.blue;
        // The function that takes bare components must agree with the one that works on the state.
        EXPECT_EQ(Compose1677(c.red, c.green, c.blue), c.value);
    }
}

struct SplitCase {
    std::u32string text;
    double value;
    int16_t red, green, blue;
};

TEST(Act1677to255, RoundsClampsAndSplits) {
    // Halves round up, unlike the cut in TrimInt255: 2.5 becomes 3, and 255.5 becomes 256, which
    // carries into green. Values past the top are held at 16777215, and negative ones at 0. The
    // split takes the low byte as red: 1000 is 232 + 3 * 256, so "1e3" gives 232, 3, 0.
    const SplitCase cases[] = {
        {U"16777215", 16777215, 255, 255, 255},
        {U"16777216", 16777215, 255, 255, 255},
        {U"99999999", 16777215, 255, 255, 255},
        {U"65536", 65536, 0, 0, 1},
        {U"256", 256, 0, 1, 0},
        {U"255.5", 256, 0, 1, 0},
        {U"2.5", 3, 3, 0, 0},
        {U"2.4", 2, 2, 0, 0},
        {U"0.49", 0, 0, 0, 0},
        {U"-5", 0, 0, 0, 0},
        {U"-0.5", 0, 0, 0, 0},
        {U"", 0, 0, 0, 0},
        {U"abc", 0, 0, 0, 0},
        {U" 33023 ", 33023, 255, 128, 0},
        {U"16711680", 16711680, 0, 0, 255},
        {U"&HFF00", 65280, 0, 255, 0},
        {U"1e3", 1000, 232, 3, 0},
        {U"16777214.5", 16777215, 255, 255, 255},
    };
    for (const auto &c : cases) {
        ColorState s = test::MarkedState();
        ColorState expected = s;
        // In1677 receives the rounded and clamped value, not the number as it was typed.
        expected.In1677 = c.value;
        test::SetInputComponents(expected, c.red, c.green, c.blue);
        Act1677to255(s, c.text);
        // Nothing but the four input fields changes.
        EXPECT_EQ(test::AllFields(s), test::AllFields(expected)) << testing::PrintToString(c.text);
    }
}

// Every text reading ends inside its range, whatever the text. The texts are built on use:
// some are a million characters long.
struct OddText {
    // Also serves as the last part of the test's name, so it must be unique in the table and hold
    // nothing but letters, digits and underscores.
    const char *name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    std::u32string (*make)();
};

// Googletest finds this by argument-dependent lookup and shows the name; otherwise it would print
// the struct's raw bytes.
void PrintTo(const OddText &odd, std::ostream *os) {
    *os << odd.name;
}

// The texts aim at different limits: twenty hex digits need 80 bits and twelve octal sevens need
// 36, more than 64-bit and 32-bit integers hold. The texts with an embedded NUL use the s suffix,
// which keeps the literal's full length; building them from a bare pointer would stop at the NUL.
const OddText OddTexts[] = {
    {"Empty", [] { return std::u32string(); }},
    {"OneSpace", [] { return std::u32string(U" "); }},
    {"SpacesAlone", [] { return std::u32string(1000, U' '); }},
    {"MillionDigits", [] { return std::u32string(1'000'000, U'7'); }},
    {"MillionDigitsNegative", [] { return U"-" + std::u32string(1'000'000, U'7'); }},
    {"MillionFractionDigits", [] { return U"0." + std::u32string(1'000'000, U'9'); }},
    {"MillionLetters", [] { return std::u32string(1'000'000, U'x'); }},
    {"MillionEmoji", [] { return std::u32string(1'000'000, U'\U0001F600'); }},
    {"NulsThenDigits", [] { return std::u32string(500'000, U'\0') + U"12"; }},
    {"HugeExponent", [] { return std::u32string(U"1e999"); }},
    {"HugeNegative", [] { return std::u32string(U"-1e999"); }},
    {"TinyExponent", [] { return std::u32string(U"1e-999"); }},
    {"ExponentBeyondAnyInteger", [] { return std::u32string(U"9e99999999999999999999"); }},
    {"TwentyHexF", [] { return U"&H" + std::u32string(20, U'F'); }},
    {"TwentyHexNines", [] { return U"&H" + std::u32string(20, U'9'); }},
    {"MillionHexDigits", [] { return U"&h" + std::u32string(1'000'000, U'f'); }},
    {"TwelveOctalSevens", [] { return std::u32string(U"&O777777777777"); }},
    {"MillionOctalDigits", [] { return U"&O" + std::u32string(1'000'000, U'7'); }},
    {"HexPrefixAlone", [] { return std::u32string(U"&H"); }},
    {"AmpersandAlone", [] { return std::u32string(U"&"); }},
    {"NegativeHex", [] { return std::u32string(U"-&H10"); }},
    {"NanWord", [] { return std::u32string(U"nan"); }},
    {"InfWord", [] { return std::u32string(U"-inf"); }},
    {"Nul", [] { return U"\0"s; }},
    {"NulInsideDigits", [] { return U"12\0"s + U"34"; }},
    {"Emoji", [] { return std::u32string(U"\U0001F600"); }},
    {"EmojiThenDigits", [] { return std::u32string(U"\U0001F600123"); }},
    {"FullWidthDigits", [] { return std::u32string(U"\uFF11\uFF12\uFF13"); }},
    {"TabsAndLineFeeds", [] { return std::u32string(U"\t\n\t"); }},
};

class ReadingStaysInRange : public testing::TestWithParam<OddText> {};

bool IsWhole(double x) {
    // Infinity equals its own floor, so the finiteness check is what rejects it.
    return std::isfinite(x) && std::floor(x) == x;
}

TEST_P(ReadingStaysInRange, ForAComponent) {
    // The text is built inside the test body and dropped after the call, so the million-character
    // texts don't pile up in memory.
    const double component = TrimInt255(GetParam().make());
    EXPECT_TRUE(IsWhole(component)) << component;
    EXPECT_GE(component, 0);
    EXPECT_LE(component, 255);
}

TEST_P(ReadingStaysInRange, ForTheValue) {
    ColorState s;
    Act1677to255(s, GetParam().make());
    EXPECT_TRUE(IsWhole(s.In1677)) << s.In1677;
    EXPECT_GE(s.In1677, 0);
    EXPECT_LE(s.In1677, Max1677);
    for (const int16_t component : {s.InRed, s.InGreen, s.InBlue}) {
        EXPECT_GE(component, 0);
        EXPECT_LE(component, 255);
    }
    // Ties the split to the stored value: if only one of them were clamped, each could lie in
    // range and the two would still disagree.
    EXPECT_EQ(Compose1677(s.InRed, s.InGreen, s.InBlue), s.In1677);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadingStaysInRange, testing::ValuesIn(OddTexts),
                         [](const testing::TestParamInfo<OddText> &info) {
                             // Names each instance after its text, in place of the running index
                             // googletest would use.
                             return std::string(info.param.name);
                         });

// The same texts as a component and as a 24-bit value: each clamps to the end it lies beyond.
TEST(TrimInt255AndAct1677to255, ClampTextsBeyondADoubleToTheNearerEnd) {
    struct BeyondCase {
        std::u32string text;
        double component;
        double value;
    };
    // A million nines overflow a double just as 1e999 does, and must end at the same limit. A
    // million "#" characters hold no number and give 0. Twelve octal sevens are 68719476735, which
    // a double holds exactly but which lies far above both upper limits.
    const BeyondCase cases[] = {
        {U"1e999", 255, 16777215},
        {U"-1e999", 0, 0},
        {std::u32string(1'000'000, U'9'), 255, 16777215},
        {U"-" + std::u32string(1'000'000, U'9'), 0, 0},
        {std::u32string(1'000'000, U'#'), 0, 0},
        {U"&H" + std::u32string(20, U'F'), 255, 16777215},
        {U"&O777777777777", 255, 16777215},
    };
    for (const auto &c : cases) {
        // Twenty characters identify the case; the whole text would put up to a million characters
        // into a failure message.
        const std::string shown = testing::PrintToString(c.text.substr(0, 20));
        EXPECT_EQ(TrimInt255(c.text), c.component) << shown;
        ColorState s;
        Act1677to255(s, c.text);
        EXPECT_EQ(s.In1677, c.value) << shown;
    }
}

// Checks the values first..last (inclusive); returns a description of the first few that do
// not come back.
std::vector<std::string> RoundTripFailures(int first, int last) {
    std::vector<std::string> failures;
    // Sixteen characters are ample, as the largest value, 16777215, has eight digits.
    char digits[16];
    std::u32string text;
    ColorState s;
    // Stops after five failures, so a general fault doesn't build millions of messages. An empty
    // range returns an empty list.
    for (int value = first; value <= last && failures.size() < 5; ++value) {
        // to_chars ignores the locale and writes no terminating NUL, so the returned end pointer
        // marks the length. The digits are ASCII, which lets the next line widen them one by one.
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text.assign(digits, end);
        Act1677to255(s, text);
        // Saved before the next call overwrites In1677 with the recomposed value; the message can
        // then show which direction went wrong.
        const double split = s.In1677;
        ActUnder255to1677(s);
        const bool inRange = s.InRed >= 0 && s.InRed <= 255 && s.InGreen >= 0 && s.InGreen <= 255 &&
                             s.InBlue >= 0 && s.InBlue <= 255;
        // Doubles hold integers of this size exactly, so comparing without a tolerance is right.
        // The range check catches components that are out of bounds yet still sum to the right
        // value, such as red 256 with green 0 in place of 0 and 1.
        if (split != value || s.In1677 != value || !inRange) {
            std::ostringstream out;
            out << value << " came back as " << split << " / " << s.In1677 << " (" << s.InRed
                << ", " << s.InGreen << ", " << s.InBlue << ")";
            failures.push_back(out.str());
        }
    }
    return failures;
}

TEST(Act1677to255, EveryValueComesBackThroughItsDecimalText) {
    // All 16.7 million values, spread over the machine's cores to keep the test short.
    const int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    const int total = static_cast<int>(Max1677) + 1;
    // Sized before the threads start, so each worker writes to its own element without a lock and
    // nothing is reallocated under it.
    std::vector<std::vector<std::string>> failures(workers);
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        // Multiplying before dividing makes each share begin right after the one before it, with
        // no gap or overlap. Three workers on 16777216 values get 0 to 5592404, 5592405 to
        // 11184809 and 11184810 to 16777215.
        const int first = static_cast<int>(static_cast<long long>(total) * w / workers);
        const int last = static_cast<int>(static_cast<long long>(total) * (w + 1) / workers) - 1;
        threads.emplace_back(
            [&failures, w, first, last] { failures[w] = RoundTripFailures(first, last); });
    }
    for (auto &thread : threads) {
        // Joining also makes the workers' writes visible here, so the lists may be read only after
        // this loop.
        thread.join();
    }
    for (const auto &some : failures) {
        for (const auto &failure : some) {
            ADD_FAILURE() << failure;
        }
    }
}

} // namespace
} // namespace tinctara

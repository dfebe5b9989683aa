#include "model/DecimalConversion.h"
#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace tinctara {
namespace {

// Runs each test under a German locale, whose decimal separator is a comma and whose
// thousands separator is a full stop, in both the C library and the C++ global locale.
class UnderGermanLocale : public testing::Test {
protected:
    void SetUp() override {
        const char *current = std::setlocale(LC_ALL, nullptr);
        savedCLocale_ = current != nullptr ? current : "C";
        savedGlobal_ = std::locale();
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            FAIL() << "the de_DE.UTF-8 locale is not installed; tools/setup-debian.sh --test "
                      "generates it";
        }
        switched_ = true;
        try {
            std::locale::global(std::locale("de_DE.UTF-8"));
        } catch (const std::runtime_error &) {
            // The C library locale alone still shows a locale-aware reading.
        }
        // Make sure the locale really reads decimals the German way.
        ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    }

    void TearDown() override {
        if (switched_) {
            std::locale::global(savedGlobal_);
            std::setlocale(LC_ALL, savedCLocale_.c_str());
        }
    }

private:
    std::string savedCLocale_;
    std::locale savedGlobal_;
    bool switched_ = false;
};

TEST_F(UnderGermanLocale, AComponentTextStillReadsTheFullStopAsTheDecimalPoint) {
    EXPECT_EQ(TrimInt255(U"12.9"), 12);
    EXPECT_EQ(TrimInt255(U"1,5"), 1);
    EXPECT_DOUBLE_EQ(TextToNumber(U"12.75"), 12.75);
    EXPECT_DOUBLE_EQ(TextToNumber(U"12,75"), 12);
}

TEST_F(UnderGermanLocale, AValueTextStillRoundsHalfUp) {
    ColorState s;
    Act1677to255(s, U"255.5");
    EXPECT_EQ(s.In1677, 256);
    EXPECT_EQ(s.InRed, 0);
    EXPECT_EQ(s.InGreen, 1);
    EXPECT_EQ(s.InBlue, 0);
}

TEST_F(UnderGermanLocale, NumbersAreWrittenWithoutSeparators) {
    EXPECT_EQ(ValueText(16777215), "16777215");
    EXPECT_EQ(ValueText(1000), "1000");
    EXPECT_EQ(ComponentText(255), "255");
    EXPECT_EQ(ComponentText(0), "0");
}

} // namespace
} // namespace tinctara

/*
 * Checks how text is turned into a locale's character set, whether a set can hold a text without
 * loss, and which set the environment selects. The first two go together: text that a set holds is
 * encoded without a question mark replacing a character, and a set of unknown name leaves the
 * UTF-8 as it is. The locale tests need de_DE installed, and the one that changes the environment
 * does so through a scope that restores it.
 */
#include "samplelog/CodePage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tinctara {
namespace {

struct EncodingCase {
    const char *name;
    std::string utf8;
    std::string codePage;
    std::string bytes;
};

class EncodeTo : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodeTo, GivesTheCodePageBytesAndQuestionMarksForTheRest) {
    EXPECT_EQ(EncodeToCodePage(GetParam().utf8, GetParam().codePage), GetParam().bytes);
}

// Marks are counted by character, not by byte: the emoji takes four bytes in UTF-8 and the narrow
// no-break space three, yet each gives one question mark.
INSTANTIATE_TEST_SUITE_P(
    CodePages, EncodeTo,
    ::testing::Values(EncodingCase{"Latin1Umlaut", "ä", "ISO-8859-1", "\xE4"},
                      EncodingCase{"Latin1CannotHoldKanji", "日本", "ISO-8859-1", "??"},
                      EncodingCase{"OneMarkPerCharacterOutsideTheBmp", "a😀b", "ISO-8859-1", "a?b"},
                      EncodingCase{"AsciiCannotHoldTheNarrowNoBreakSpace", "2:07:09\u202FPM",
                                   "ANSI_X3.4-1968", "2:07:09?PM"},
                      EncodingCase{"Utf8WithoutByteOrderMark", "日本", "UTF-8", "日本"},
                      EncodingCase{"EucJp", "日本", "EUC-JP", "\xC6\xFC\xCB\xDC"},
                      EncodingCase{"CrLfKept", "\r\nx\r\n", "ISO-8859-1", "\r\nx\r\n"},
                      EncodingCase{"UnknownCodePageLeavesUtf8", "日本", "no-such-code-page",
                                   "日本"}),
    [](const auto &info) { return info.param.name; });

struct HoldsCase {
    const char *name;
    std::string utf8;
    std::string codePage;
    bool holds;
};

class CodePageHoldsText : public ::testing::TestWithParam<HoldsCase> {};

// A question mark in the text itself counts as held, so looking for one in the encoded bytes would
// not be enough to decide.
TEST_P(CodePageHoldsText, WhenEncodingTurnsNothingIntoAQuestionMark) {
    EXPECT_EQ(CodePageHolds(GetParam().utf8, GetParam().codePage), GetParam().holds);
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, CodePageHoldsText,
    ::testing::Values(HoldsCase{"Latin1Umlaut", "05.03.24 ä", "ISO-8859-1", true},
                      HoldsCase{"Latin1CannotHoldHangul", "오후 2:07:09", "ISO-8859-1", false},
                      HoldsCase{"AsciiCannotHoldArabicDigits", "٢:٠٧", "ANSI_X3.4-1968", false},
                      HoldsCase{"AQuestionMarkOfItsOwnIsHeld", "?", "ANSI_X3.4-1968", true},
                      HoldsCase{"Empty", "", "ANSI_X3.4-1968", true},
                      HoldsCase{"Utf8HoldsAll", "오후 ٢", "UTF-8", true},
                      HoldsCase{"UnknownCodePageKeepsUtf8", "오후", "no-such-code-page", true}),
    [](const auto &info) { return info.param.name; });

TEST(CodePageOfLocale, IsTheCharacterSetOfTheInstalledLocale) {
    const std::string latin1 = CodePageOfLocale("de_DE");
    ASSERT_EQ(latin1, "ISO-8859-1") << "tools/setup-debian.sh --test installs the locale de_DE";
    EXPECT_EQ(CodePageOfLocale("C.UTF-8"), "UTF-8");
    // A locale the system lacks gives an empty name here, whereas LocaleCodePageName falls back to
    // the set of the C locale.
    EXPECT_EQ(CodePageOfLocale("xx_YY.NO-SUCH-SET"), "");
}

// Sets the three variables for one test and puts back what was there.
class ScopedCtypeEnvironment {
public:
    // A null value unsets the variable, which is not the same as setting it to an empty string.
    ScopedCtypeEnvironment(const char *lcAll, const char *lcCtype, const char *lang) {
        Set("LC_ALL", lcAll);
        Set("LC_CTYPE", lcCtype);
        Set("LANG", lang);
    }
    ~ScopedCtypeEnvironment() {
        for (const auto &[variable, value] : saved_) {
            if (value) {
                setenv(variable, value->c_str(), 1);
            } else {
                unsetenv(variable);
            }
        }
    }

private:
    void Set(const char *variable, const char *value) {
        const char *old = std::getenv(variable);
        // The old value is copied before setenv or unsetenv runs, because either may invalidate
        // the pointer from getenv. The variable's name is kept as a pointer only, so it has to
        // outlive this object, as a string literal does.
        saved_.emplace_back(variable, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            setenv(variable, value, 1);
        } else {
            unsetenv(variable);
        }
    }
    std::vector<std::pair<const char *, std::optional<std::string>>> saved_;
};

TEST(LocaleCodePageName, FollowsLcAllThenLcCtypeThenLang) {
    ASSERT_EQ(CodePageOfLocale("de_DE"), "ISO-8859-1")
        << "tools/setup-debian.sh --test installs the locale de_DE";
    {
        // The lower-ranked variables name a UTF-8 locale, so ISO-8859-1 can only come from LC_ALL.
        // The end of the block puts the environment back before the next case.
        const ScopedCtypeEnvironment environment("de_DE", "C.UTF-8", "C.UTF-8");
        EXPECT_EQ(LocaleCodePageName(), "ISO-8859-1");
    }
    {
        const ScopedCtypeEnvironment environment(nullptr, "de_DE", "C.UTF-8");
        EXPECT_EQ(LocaleCodePageName(), "ISO-8859-1");
    }
    {
        const ScopedCtypeEnvironment environment(nullptr, nullptr, "de_DE");
        EXPECT_EQ(LocaleCodePageName(), "ISO-8859-1");
    }
    {
        const ScopedCtypeEnvironment environment(nullptr, nullptr, "xx_YY.UTF-8");
        EXPECT_EQ(LocaleCodePageName(), "ANSI_X3.4-1968") << "a missing locale counts as C";
    }
}

} // namespace
} // namespace tinctara

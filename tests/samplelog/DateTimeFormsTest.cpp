#include "SampleLogTestSupport.h"

#include "samplelog/DateTimeForms.h"

#include <gtest/gtest.h>

#include <unicode/timezone.h>

#include <map>
#include <memory>

namespace tinctara {
namespace {

struct EnvironmentCase {
    const char *name;
    std::map<std::string, std::string> variables;
    std::string localeName;
};

class TimeLocaleNameFrom : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(TimeLocaleNameFrom, TakesLcAllThenLcTimeThenLang) {
    const auto &variables = GetParam().variables;
    EXPECT_EQ(TimeLocaleName([&](const char *variable) -> const char * {
                  const auto found = variables.find(variable);
                  return found == variables.end() ? nullptr : found->second.c_str();
              }),
              GetParam().localeName);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, TimeLocaleNameFrom,
    ::testing::Values(
        EnvironmentCase{"AllThree",
                        {{"LC_ALL", "ja_JP.UTF-8"}, {"LC_TIME", "de_DE"}, {"LANG", "en_US.UTF-8"}},
                        "ja_JP.UTF-8"},
        EnvironmentCase{"TimeAndLang", {{"LC_TIME", "de_DE"}, {"LANG", "en_US.UTF-8"}}, "de_DE"},
        EnvironmentCase{"EmptyCountsAsUnset",
                        {{"LC_ALL", ""}, {"LC_TIME", ""}, {"LANG", "en_US.UTF-8"}},
                        "en_US.UTF-8"},
        EnvironmentCase{"OtherCategoriesDoNotCount",
                        {{"LC_CTYPE", "ja_JP.UTF-8"}, {"LC_MESSAGES", "de_DE"}},
                        "C"},
        EnvironmentCase{"Nothing", {}, "C"}),
    [](const auto &info) { return info.param.name; });

struct FormsCase {
    const char *name;
    std::string localeName;
    std::string shortDate;
    std::string longTime;
};

// ICU's default locale is set to one with other forms, so that falling back to it shows.
class DateTimeFormsOf : public ::testing::TestWithParam<FormsCase> {
protected:
    void SetUp() override {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("ja_JP"), status);
        ASSERT_TRUE(U_SUCCESS(status));
    }
    void TearDown() override {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(savedDefault_, status);
    }

private:
    icu::Locale savedDefault_ = icu::Locale::getDefault();
};

TEST_P(DateTimeFormsOf, AreCldrShortDateAndMediumTime) {
    const DateTimeForms forms(GetParam().localeName);
    EXPECT_EQ(forms.ShortDate(WorkedExampleInstant()), GetParam().shortDate);
    EXPECT_EQ(forms.LongTime(WorkedExampleInstant()), GetParam().longTime);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, DateTimeFormsOf,
    ::testing::Values(FormsCase{"Japanese", "ja_JP.UTF-8", "2024/03/05", "14:07:09"},
                      FormsCase{"German", "de_DE.UTF-8", "05.03.24", "14:07:09"},
                      // CLDR 42 puts a narrow no-break space before the day period.
                      FormsCase{"AmericanEnglish", "en_US.UTF-8", "3/5/24", "2:07:09\u202FPM"},
                      FormsCase{"ModifierIsDropped", "de_DE@euro", "05.03.24", "14:07:09"},
                      FormsCase{"PosixLocaleTakesRoot", "C", "2024-03-05", "14:07:09"},
                      FormsCase{"UnknownLanguageTakesRoot", "xx_YY.UTF-8", "2024-03-05",
                                "14:07:09"}),
    [](const auto &info) { return info.param.name; });

TEST(DateTimeForms, AppliesNoTimeZoneToTheWallClock) {
    using namespace std::chrono;
    // A default zone far from UTC, minutes before midnight: any offset would move the date.
    const std::unique_ptr<icu::TimeZone> savedZone(icu::TimeZone::createDefault());
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Asia/Tokyo"));
    const local_seconds instant = local_days{year{2023} / December / 31} + hours{23} + minutes{59};
    const DateTimeForms forms("ja_JP.UTF-8");
    const std::string date = forms.ShortDate(instant);
    const std::string time = forms.LongTime(instant);
    icu::TimeZone::setDefault(*savedZone);
    EXPECT_EQ(date, "2023/12/31");
    EXPECT_EQ(time, "23:59:00");
}

} // namespace
} // namespace tinctara

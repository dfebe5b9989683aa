/*
 * Checks which locale supplies the date and time forms and what those forms look like for a fixed
 * instant. A name taken from the environment is turned into an ICU locale, from which
 * DateTimeForms makes one format for the date and one for the time. ICU's default locale and
 * default time zone are process-wide, so the tests that change them also put them back.
 */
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
    // Takes the place of getenv, with null for an unset variable. The returned pointer stays valid
    // because the map belongs to the test's parameter.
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
        // The Japanese default would give 2024/03/05, so a wrong fallback to it differs from
        // root's 2024-03-05 in the cases for C and the unknown language.
        icu::Locale::setDefault(icu::Locale("ja_JP"), status);
        ASSERT_TRUE(U_SUCCESS(status));
    }
    void TearDown() override {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(savedDefault_, status);
    }

private:
    // Read while the fixture is constructed, which is before SetUp replaces the default.
    icu::Locale savedDefault_ = icu::Locale::getDefault();
};

TEST_P(DateTimeFormsOf, AreCldrShortDateAndMediumTime) {
    const auto forms = DateTimeForms::make(IcuLocaleFor(GetParam().localeName));
    ASSERT_NE(forms, nullptr);
    EXPECT_EQ(forms->shortDate(WorkedExampleInstant()), GetParam().shortDate);
    // Despite its name, longTime gives ICU's medium style: hours to seconds, without a zone name.
    EXPECT_EQ(forms->longTime(WorkedExampleInstant()), GetParam().longTime);
}

// The rows share one instant, 5 March 2024 at 14:07:09, so the order of month and day shows:
// 3/5/24 in American English, 5/3/2024 in American Spanish.
INSTANTIATE_TEST_SUITE_P(
    Locales, DateTimeFormsOf,
    ::testing::Values(
        FormsCase{"Japanese", "ja_JP.UTF-8", "2024/03/05", "14:07:09"},
        FormsCase{"German", "de_DE.UTF-8", "05.03.24", "14:07:09"},
        // CLDR 42 puts a narrow no-break space before the day period.
        FormsCase{"AmericanEnglishWithAPlainSpace", "en_US.UTF-8", "3/5/24", "2:07:09 PM"},
        // and no-break spaces before and inside the day period of American Spanish.
        FormsCase{"AmericanSpanishWithPlainSpaces", "es_US.UTF-8", "5/3/2024", "2:07:09 p. m."},
        FormsCase{"ModifierIsDropped", "de_DE@euro", "05.03.24", "14:07:09"},
        FormsCase{"PosixLocaleTakesRoot", "C", "2024-03-05", "14:07:09"},
        FormsCase{"UnknownLanguageTakesRoot", "xx_YY.UTF-8", "2024-03-05", "14:07:09"}),
    [](const auto &info) { return info.param.name; });

TEST(DateTimeForms, AppliesNoTimeZoneToTheWallClock) {
    using namespace std::chrono;
    // A default zone far from UTC, minutes before midnight: any offset would move the date.
    const std::unique_ptr<icu::TimeZone> savedZone(icu::TimeZone::createDefault());
    // adoptDefault takes ownership of the new zone. It is set before the formats are made, since
    // ICU gives a new format the default zone of that moment; Tokyo's nine hours added to 23:59
    // would give 08:59 on 1 January 2024.
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Asia/Tokyo"));
    const local_seconds instant = local_days{year{2023} / December / 31} + hours{23} + minutes{59};
    const auto forms = DateTimeForms::make(icu::Locale("ja_JP"));
    ASSERT_NE(forms, nullptr);
    const std::string date = forms->shortDate(instant);
    const std::string time = forms->longTime(instant);
    // Both strings are ready by now, so the zone goes back before they are checked. setDefault
    // copies its argument, and savedZone still owns the original.
    icu::TimeZone::setDefault(*savedZone);
    EXPECT_EQ(date, "2023/12/31");
    EXPECT_EQ(time, "23:59:00");
}

struct InstalledCase {
    const char *name;
    std::string posixLocaleName;
    std::string icuLocaleName; // "" is the root locale
};

class InstalledTimeLocaleOf : public ::testing::TestWithParam<InstalledCase> {};

TEST_P(InstalledTimeLocaleOf, IsIcusLocaleWhereTheSystemHasItElseRoot) {
    // ICU by itself has forms for ar_JP, so the root locale expected there shows that the system's
    // installed locales decide, not ICU's data.
    EXPECT_STREQ(InstalledTimeLocale(GetParam().posixLocaleName).getName(),
                 GetParam().icuLocaleName.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Locales, InstalledTimeLocaleOf,
    // tools/setup-debian.sh --test installs the Japanese, German and American English locales.
    ::testing::Values(InstalledCase{"Installed", "ja_JP.UTF-8", "ja_JP"},
                      InstalledCase{"InstalledAmerican", "en_US.UTF-8", "en_US"},
                      InstalledCase{"InstalledUnderTheCodesetsOtherSpelling", "de_DE.utf8",
                                    "de_DE"},
                      // ICU has Arabic forms for it; no C library has such a locale.
                      InstalledCase{"NotInstalled", "ar_JP.UTF-8", ""},
                      InstalledCase{"Posix", "C", ""}),
    [](const auto &info) { return info.param.name; });

// ICU returns no format when it lacks data or memory.
TEST(DateTimeFormsMake, IsNullWhenIcuGivesNoFormat) {
    using Style = icu::DateFormat::EStyle;
    const icu::Locale japanese("ja_JP");
    // The date format is requested with the date style kShort and the time format with kNone, so
    // the date style alone tells the two requests apart. Each round lets the other one succeed,
    // and make must still return null rather than forms with one half missing.
    for (const Style failing : {Style::kShort, Style::kNone}) {
        const auto forms = DateTimeForms::make(
            japanese, [failing](Style dateStyle, Style timeStyle, const icu::Locale &locale) {
                return dateStyle == failing
                           ? nullptr
                           : icu::DateFormat::createDateTimeInstance(dateStyle, timeStyle, locale);
            });
        EXPECT_EQ(forms, nullptr) << "with the " << (failing == Style::kShort ? "date" : "time")
                                  << " format missing";
    }
}

} // namespace
} // namespace tinctara

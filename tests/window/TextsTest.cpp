// The words for a refusal code and for a sample log's failure, which the window and the
// command line show as they are.

#include "window/Texts.h"
#include "ExpectedTexts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <ostream>
#include <string>

namespace tinctara::test {
namespace {

// No refusal has no words: the text is empty.
TEST(HexRefusalText, IsTheExactText) {
    EXPECT_EQ(HexRefusalText(HexRefusal::Length), QString(expected::LengthRefusal));
    EXPECT_EQ(HexRefusalText(HexRefusal::Character), QString(expected::CharacterRefusal));
    EXPECT_EQ(HexRefusalText(HexRefusal::None), QString());
}

// One reason for a failed log and the words expected for it. The name also becomes part of the
// test's name, so it must be unique and hold only letters and digits.
struct FailureLine {
    const char *name;
    // The cases set either error or cause and leave the other at its default; the short writes add
    // the two byte counts.
    LogFailureReason reason;
    const char *said; // after the file's name and ": "
};

void PrintTo(const FailureLine &c, std::ostream *os) {
    *os << c.name;
}

class SampleLogFailureTextTest : public ::testing::TestWithParam<FailureLine> {};

// The whole line is compared, so the prefix, the file's name and the separator are covered along
// with the reason.
TEST_P(SampleLogFailureTextTest, IsOneLineJapaneseFirstNamingTheFileAndWhy) {
    EXPECT_EQ(SampleLogFailureText({"ColorSMP.TXT", GetParam().reason}),
              QString(expected::LogFailurePrefix) + "ColorSMP.TXT: " + GetParam().said);
}

using Cause = LogFailureReason::Cause;

INSTANTIATE_TEST_SUITE_P(
    Reasons, SampleLogFailureTextTest,
    ::testing::Values(
        FailureLine{"Directory", {.error = EISDIR}, "Is a directory"},
        FailureLine{"ReadOnly", {.error = EACCES}, "Permission denied"},
        FailureLine{"FullDevice", {.error = ENOSPC}, "No space left on device"},
        FailureLine{"MissingFolder", {.error = ENOENT}, "No such file or directory"},
        FailureLine{"ErrnoTheSystemDoesNotKnow", {.error = 4242}, "Unknown error 4242"},
        FailureLine{
            "FifoWithoutReader", {.cause = Cause::NoFifoReader}, "no process reads this FIFO"},
        FailureLine{
            "FullFifo", {.cause = Cause::WouldWait}, "writing would wait for another process"},
        FailureLine{"NoDateTimeForms",
                    {.cause = Cause::NoDateTimeForms},
                    "ICU has no date and time formats"},
        FailureLine{"ShortWrite",
                    {.cause = Cause::ShortWrite, .written = 50, .size = 127},
                    "only 50 of 127 bytes written"},
        FailureLine{"ShortWriteOfASmallRecord",
                    {.cause = Cause::ShortWrite, .written = 5, .size = 10},
                    "only 5 of 10 bytes written"}),
    [](const ::testing::TestParamInfo<FailureLine> &info) { return std::string(info.param.name); });

// A user reports the line as it stands; the C library's own messages follow LC_MESSAGES.
TEST(SampleLogFailureText, KeepsTheSystemsReasonInEnglishUnderAGermanLocale) {
    // LANGUAGE, where set, would choose the messages' language ahead of the locale.
    const QByteArray language = qgetenv("LANGUAGE");
    // Has to be gone before the German text is fetched, or it could select another language and
    // spoil the comparison.
    qunsetenv("LANGUAGE");
    // Copied into a string, because a later setlocale call may overwrite what the returned pointer
    // refers to.
    const std::string saved = std::setlocale(LC_MESSAGES, nullptr);
    const bool german = std::setlocale(LC_MESSAGES, "de_DE.UTF-8") != nullptr;
    // Fetched under the German locale as a control: it shows that the C library really would
    // translate this error here.
    const std::string translated = std::strerror(EACCES);
    const QString line = SampleLogFailureText({"ColorSMP.TXT", {.error = EACCES}});
    // Locale and variable are put back before the first assertion, because a failing ASSERT leaves
    // the function at once and later tests would run in German.
    std::setlocale(LC_MESSAGES, saved.c_str());
    // A null value means that the variable was not set, and it then stays unset.
    if (!language.isNull()) {
        qputenv("LANGUAGE", language);
    }
    // Without the locale or its messages the last check would pass without proving anything, so
    // both are required first.
    ASSERT_TRUE(german) << "tools/setup-debian.sh --test generates the locale de_DE.UTF-8";
    ASSERT_NE(translated, "Permission denied") << "the C library has no German messages to avoid";
    EXPECT_EQ(line, QString(expected::LogFailurePrefix) + "ColorSMP.TXT: Permission denied");
}

// Every set of levels a ratio can pass, at the ratios where each begins and just below.
TEST(ContrastText, NamesTheHighestLevelPassedForBodyTextAndForLargeText) {
    // The ratio is cut to two decimals, not rounded: 2.999 reads 2.99, since 3.00 beside "no level
    // passed" would contradict the limit. Body text gains a level at 4.5 and 7, large text at 3
    // and 4.5.
    const struct {
        double ratio;
        const char *text;
    } cases[] = {
        {1.0, "Contrast 1.00:1, no level passed"},
        {2.999, "Contrast 2.99:1, no level passed"},
        {3.0, "Contrast 3.00:1, large text AA"},
        {4.499, "Contrast 4.49:1, large text AA"},
        {4.5, "Contrast 4.50:1, AA; large text AAA"},
        {6.999, "Contrast 6.99:1, AA; large text AAA"},
        {7.0, "Contrast 7.00:1, AAA; large text AAA"},
        {21.0, "Contrast 21.00:1, AAA; large text AAA"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ContrastText(c.ratio), QString(c.text)) << c.ratio;
    }
}

} // namespace
} // namespace tinctara::test

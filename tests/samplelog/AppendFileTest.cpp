/*
 * Appends records to a log in a temporary directory and compares the bytes with golden files or
 * with text spelled out here. Apart from one test with a ticking clock, the time is fixed at
 * 2024-03-05 14:07:09, so the bytes depend only on the colour state, the comment, the time locale
 * and the code page. Date and time take the locale's forms where the code page can hold them and
 * root's forms otherwise, while the comment gets question marks for what does not fit.
 */
#include "SampleLogTestSupport.h"

#include "samplelog/CodePage.h"
#include "samplelog/DateTimeForms.h"
#include "samplelog/SampleLogWriter.h"

#include <gtest/gtest.h>

namespace tinctara {
namespace {

class AppendFileTest : public TempDirectoryTest {
protected:
    const SampleLogWriter writer_{FixedClock(WorkedExampleInstant()), "ja_JP.UTF-8", "UTF-8"};
};

TEST_F(AppendFileTest, CreatesAMissingFileWithTheRecordAlone) {
    const auto log = Path("ColorSMP.TXT");
    EXPECT_EQ(writer_.AppendFile(WhiteState(), "Comment to Log-Write", log), std::nullopt);
    EXPECT_EQ(FileBytes(log), GoldenBytes("worked_example.golden"));
}

// A record begins and ends with CR LF, so two in a row leave an empty line between them without a
// separator. The second comment differs from the first only in the spaces around it.
TEST_F(AppendFileTest, SeparatesSuccessiveRecordsByAnEmptyLine) {
    const auto log = Path("ColorSMP.TXT");
    EXPECT_EQ(writer_.AppendFile(WhiteState(), "Comment to Log-Write", log), std::nullopt);
    EXPECT_EQ(writer_.AppendFile(WhiteState(), " Comment to Log-Write  ", log), std::nullopt);
    EXPECT_EQ(FileBytes(log), GoldenBytes("two_records.golden"));
}

TEST_F(AppendFileTest, KeepsEveryExistingByteAndPutsTheRecordOnLinesOfItsOwn) {
    const auto log = Path("ColorSMP.CSV");
    // A lone E4 byte is not valid UTF-8, so the writer, set to UTF-8 here, must keep the old
    // contents without decoding them. The CR LF that begins the record ends the open line.
    WriteBytes(log, "kept \xE4 bytes, no line break at the end");
    EXPECT_EQ(writer_.AppendFile(WhiteState(), "Comment to Log-Write", log), std::nullopt);
    EXPECT_EQ(FileBytes(log), GoldenBytes("after_unterminated_line.golden"));
}

TEST_F(AppendFileTest, WritesTheCommentInTheLatin1LocaleWithQuestionMarksForTheRest) {
    const std::string codePage = CodePageOfLocale("de_DE");
    ASSERT_EQ(codePage, "ISO-8859-1") << "tools/setup-debian.sh --test installs the locale de_DE";
    const SampleLogWriter german(FixedClock(WorkedExampleInstant()), "de_DE.ISO-8859-1", codePage);
    ColorState state;
    state.InRed = 255;
    // Red is the lowest byte of this number, so pure red is 255, while the hexadecimal string puts
    // red first.
    state.In1677 = 255;
    state.InFFstr = "FF0000";
    state.OutFFstr = "000000";
    const auto log = Path("ColorSMP.TXT");
    EXPECT_EQ(german.AppendFile(state, " Grün 日本, \"x\" ", log), std::nullopt);
    EXPECT_EQ(FileBytes(log), GoldenBytes("comment_de_DE.golden"));
}

TEST_F(AppendFileTest, ReadsTheClockAnewForEachRecord) {
    using namespace std::chrono;
    local_seconds now = WorkedExampleInstant();
    // Returns the time and then moves it on by a second. The times 14:07:09 and 14:07:10 come out
    // only if the writer calls the clock once for each record and uses that one reading for both
    // date and time.
    const SampleLogWriter ticking([&now] { return now++; }, "ja_JP.UTF-8", "UTF-8");
    const auto log = Path("ColorSMP.TXT");
    ASSERT_EQ(ticking.AppendFile(WhiteState(), "a", log), std::nullopt);
    ASSERT_EQ(ticking.AppendFile(WhiteState(), "b", log), std::nullopt);
    const std::string bytes = FileBytes(log);
    EXPECT_NE(bytes.find("\r\na,2024/03/05,14:07:09\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\r\nb,2024/03/05,14:07:10\r\n"), std::string::npos) << bytes;
}

struct DateAndTimeCase {
    const char *name;
    std::string timeLocaleName;
    std::string codePageName;
    std::string dateAndTime; // as the comment line has them
};

class DateAndTime : public TempDirectoryTest,
                    public ::testing::WithParamInterface<DateAndTimeCase> {};

TEST_P(DateAndTime, AreTheLocaleFormsTheCodePageHoldsWithNoQuestionMark) {
    const SampleLogWriter writer(FixedClock(WorkedExampleInstant()), GetParam().timeLocaleName,
                                 GetParam().codePageName);
    const auto log = Path("ColorSMP.TXT");
    ASSERT_EQ(writer.AppendFile(WhiteState(), "c", log), std::nullopt);
    // The whole file is compared, so a question mark or a narrow no-break space left in the time
    // would fail. White is 255 + 256 * 255 + 65536 * 255 = 16777215.
    EXPECT_EQ(FileBytes(log), "\r\nc," + GetParam().dateAndTime +
                                  "\r\nInClr,255,255,255,16777215,DecHexFFFFFF"
                                  "\r\nOutClr,255,255,255,16777215,DecHexFFFFFF\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, DateAndTime,
    ::testing::Values(
        // CLDR puts a narrow no-break space before the day period, which no reader expects.
        DateAndTimeCase{"AmericanTimeUnderLatin1HasAPlainSpace", "en_US.UTF-8", "ISO-8859-1",
                        "3/5/24,2:07:09 PM"},
        DateAndTimeCase{"AmericanTimeUnderAsciiHasAPlainSpace", "en_US.UTF-8", "ANSI_X3.4-1968",
                        "3/5/24,2:07:09 PM"},
        DateAndTimeCase{"AmericanTimeInUtf8HasAPlainSpace", "en_US.UTF-8", "UTF-8",
                        "3/5/24,2:07:09 PM"},
        // No system has Arabic for Japan, while ICU has Arabic forms for it, in Arabic digits.
        DateAndTimeCase{"LocaleNotInstalledTakesRootForms", "ar_JP.UTF-8", "ANSI_X3.4-1968",
                        "2024-03-05,14:07:09"},
        DateAndTimeCase{"LocaleNotInstalledTakesRootFormsAlsoInUtf8", "ar_JP.UTF-8", "UTF-8",
                        "2024-03-05,14:07:09"},
        DateAndTimeCase{"PosixLocaleTakesRootForms", "C", "ANSI_X3.4-1968", "2024-03-05,14:07:09"}),
    [](const auto &info) { return info.param.name; });

// ICU's forms whether the system has the locale or not: Korean, which is not installed here.
std::unique_ptr<DateTimeForms> IcuForms(const std::string &posixLocaleName) {
    return DateTimeForms::make(IcuLocaleFor(posixLocaleName));
}

TEST_F(AppendFileTest, TakesRootFormsForBothWhereTheCodePageCannotHoldTheLocales) {
    const auto log = Path("ColorSMP.TXT");
    const SampleLogWriter latin1(FixedClock(WorkedExampleInstant()), "ko_KR.UTF-8", "ISO-8859-1",
                                 IcuForms);
    ASSERT_EQ(latin1.AppendFile(WhiteState(), "c", log), std::nullopt);
    const SampleLogWriter utf8(FixedClock(WorkedExampleInstant()), "ko_KR.UTF-8", "UTF-8",
                               IcuForms);
    ASSERT_EQ(utf8.AppendFile(WhiteState(), "c", log), std::nullopt);
    const std::string colours = "\r\nInClr,255,255,255,16777215,DecHexFFFFFF"
                                "\r\nOutClr,255,255,255,16777215,DecHexFFFFFF\r\n";
    // The Korean date alone would fit Latin-1, but the time holds Hangul, so the first record
    // takes both from root instead of mixing two locales' forms. The second record, in UTF-8,
    // keeps both Korean forms.
    EXPECT_EQ(FileBytes(log),
              "\r\nc,2024-03-05,14:07:09" + colours + "\r\nc,24. 3. 5.,오후 2:07:09" + colours);
}

} // namespace
} // namespace tinctara

#include "SampleLogTestSupport.h"

#include "samplelog/CodePage.h"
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
    EXPECT_EQ(writer_.AppendFile(WhiteState(), "Comment to Log-Write", log), "");
    EXPECT_EQ(FileBytes(log), GoldenBytes("worked_example.golden"));
}

TEST_F(AppendFileTest, SeparatesSuccessiveRecordsByAnEmptyLine) {
    const auto log = Path("ColorSMP.TXT");
    EXPECT_EQ(writer_.AppendFile(WhiteState(), "Comment to Log-Write", log), "");
    EXPECT_EQ(writer_.AppendFile(WhiteState(), " Comment to Log-Write  ", log), "");
    EXPECT_EQ(FileBytes(log), GoldenBytes("two_records.golden"));
}

TEST_F(AppendFileTest, KeepsEveryExistingByteAndPutsTheRecordOnLinesOfItsOwn) {
    const auto log = Path("ColorSMP.CSV");
    WriteBytes(log, "kept \xE4 bytes, no line break at the end");
    EXPECT_EQ(writer_.AppendFile(WhiteState(), "Comment to Log-Write", log), "");
    EXPECT_EQ(FileBytes(log), GoldenBytes("after_unterminated_line.golden"));
}

TEST_F(AppendFileTest, WritesTheCommentInTheLatin1LocaleWithQuestionMarksForTheRest) {
    const std::string codePage = CodePageOfLocale("de_DE");
    if (codePage.empty()) {
        GTEST_SKIP()
            << "locale de_DE (ISO-8859-1) is not installed; run tools/setup-debian.sh --test";
    }
    const SampleLogWriter german(FixedClock(WorkedExampleInstant()), "de_DE.ISO-8859-1", codePage);
    ColorState state;
    state.InRed = 255;
    state.In1677 = 255;
    state.InFFstr = "FF0000";
    state.OutFFstr = "000000";
    const auto log = Path("ColorSMP.TXT");
    EXPECT_EQ(german.AppendFile(state, " Grün 日本, \"x\" ", log), "");
    EXPECT_EQ(FileBytes(log), GoldenBytes("comment_de_DE.golden"));
}

TEST_F(AppendFileTest, ReadsTheClockAnewForEachRecord) {
    using namespace std::chrono;
    local_seconds now = WorkedExampleInstant();
    const SampleLogWriter ticking([&now] { return now++; }, "ja_JP.UTF-8", "UTF-8");
    const auto log = Path("ColorSMP.TXT");
    ASSERT_EQ(ticking.AppendFile(WhiteState(), "a", log), "");
    ASSERT_EQ(ticking.AppendFile(WhiteState(), "b", log), "");
    const std::string bytes = FileBytes(log);
    EXPECT_NE(bytes.find("\r\na,2024/03/05,14:07:09\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\r\nb,2024/03/05,14:07:10\r\n"), std::string::npos) << bytes;
}

} // namespace
} // namespace tinctara

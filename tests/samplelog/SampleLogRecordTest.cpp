/*
 * Checks the exact text ComposeRecord returns for one log record: once against a golden file, once
 * per shape of typed comment, and once for a colour whose channels differ. The comment cases share
 * one expected tail, so a failure there points at the first line. Date and time shrink to "D" and
 * "T" where they don't matter.
 */
#include "SampleLogTestSupport.h"

#include "samplelog/SampleLogRecord.h"

#include <gtest/gtest.h>

namespace tinctara {
namespace {

TEST(ComposeRecord, WorkedExampleMatchesGolden) {
    const std::string record =
        ComposeRecord(WhiteState(), "Comment to Log-Write", "2024/03/05", "14:07:09");
    // 40 bytes of comment line, 39 of InClr, 40 of OutClr and four CR LF pairs, one of them in
    // front: 127.
    EXPECT_EQ(record.size(), 127u);
    EXPECT_EQ(record, GoldenBytes("worked_example.golden"));
}

struct CommentCase {
    const char *name;
    std::string typed;
    std::string commentLine; // the record's first line, before its CR LF
};

class CommentLine : public ::testing::TestWithParam<CommentCase> {};

TEST_P(CommentLine, IsTheLogFormOfTheTypedComment) {
    const std::string record = ComposeRecord(WhiteState(), GetParam().typed, "D", "T");
    const std::string rest = "\r\nInClr,255,255,255,16777215,DecHexFFFFFF"
                             "\r\nOutClr,255,255,255,16777215,DecHexFFFFFF\r\n";
    EXPECT_EQ(record, "\r\n" + GetParam().commentLine + rest);
}

// CR and LF each become a space, so a CR LF pair leaves two. An empty comment still keeps its
// comma.
INSTANTIATE_TEST_SUITE_P(
    Comments, CommentLine,
    ::testing::Values(
        CommentCase{"Empty", "", ",D,T"}, CommentCase{"SpacesOnly", "    ", ",D,T"},
        CommentCase{"InnerSpacesKept", "  two  words ", "two  words,D,T"},
        CommentCase{"CommasAndQuotesUnchanged", "a,\"b\",c", "a,\"b\",c,D,T"},
        CommentCase{"LineBreaksBecomeSpaces", "one\r\ntwo\rthree\nfour", "one  two three four,D,T"},
        CommentCase{"LineBreaksAtTheEndsAreTrimmed", "\r\nlast\n", "last,D,T"},
        CommentCase{"OnlyTheSpaceCharacterIsTrimmed", "\ttab\t", "\ttab\t,D,T"},
        CommentCase{"IdeographicSpaceIsNotTrimmed", "\u3000全角\u3000 ", "\u3000全角\u3000,D,T"}),
    [](const auto &info) { return info.param.name; });

// Red counts once, green 256 times, blue 65536 times: pure red is 255, where the reverse order
// would give 16711680.
TEST(ComposeRecord, ColourLinesPutRedInTheLowByteAndFirstInTheHexText) {
    ColorState state;
    state.InRed = 255;
    state.In1677 = 255;
    state.InFFstr = "FF0000";
    state.OutRed = state.OutGreen = state.OutBlue = 0;
    state.Out1677 = 0;
    state.OutFFstr = "000000";
    EXPECT_EQ(ComposeRecord(state, "c", "D", "T"),
              "\r\nc,D,T\r\nInClr,255,0,0,255,DecHexFF0000\r\nOutClr,0,0,0,0,DecHex000000\r\n");
}

} // namespace
} // namespace tinctara

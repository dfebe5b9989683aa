/*
 * Checks the place that SampleComment() appends to a comment: " @ x y", then " screen n" unless
 * the spot's third number is 0, then " NxN" unless its fourth is 1.
 */
#include "samplelog/SampleComment.h"

#include <gtest/gtest.h>

#include <string>

namespace tinctara {
namespace {

struct SpotCase {
    const char *comment;
    SampleSpot spot;
    const char *expected;
};

TEST(SampleComment, WhereTheSampleWasTakenAfterTheComment) {
    const SpotCase cases[] = {
        {"Comment to Log-Write", {512, 300, 0, 1}, "Comment to Log-Write @ 512 300"},
        {"Comment to Log-Write", {0, 0, 0, 1}, "Comment to Log-Write @ 0 0"},
        {"", {7, 8, 0, 1}, " @ 7 8"},
        {"tile", {1919, 1079, 2, 1}, "tile @ 1919 1079 screen 2"},
        {"tile", {40, 50, 0, 9}, "tile @ 40 50 9x9"},
        {"tile", {2000, 10, 1, 15}, "tile @ 2000 10 screen 1 15x15"},
        {"日本語", {3, 4, 0, 3}, "日本語 @ 3 4 3x3"},
    };
    for (const SpotCase &c : cases) {
        const std::string written = SampleComment(c.comment, c.spot);
        EXPECT_EQ(written, c.expected);
        // Holds for these cases because none of their own comments contains a comma.
        EXPECT_EQ(written.find(','), std::string::npos) << "no new CSV field: " << written;
    }
}

} // namespace
} // namespace tinctara

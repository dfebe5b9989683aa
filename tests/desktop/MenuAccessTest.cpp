/*
 * Checks, caption by caption, how the mark of an access key is taken out of a menu's text. Each
 * case pairs a caption with the words that must be left, both in UTF-8.
 */
#include "desktop/MenuAccess.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tinctara::test {
namespace {

struct CaptionCase {
    const char *caption;
    const char *read;
};

void PrintTo(const CaptionCase &c, std::ostream *os) {
    *os << c.caption;
}

class CaptionWithoutAccessKeyTest : public ::testing::TestWithParam<CaptionCase> {};

// What a screen reader reads of a menu's caption: the words, without the mark of the access key.
TEST_P(CaptionWithoutAccessKeyTest, LeavesTheWordsAlone) {
    EXPECT_EQ(CaptionWithoutAccessKey(QString::fromUtf8(GetParam().caption)).toStdString(),
              GetParam().read);
}

// A single & before a character goes, && becomes one &, and a bracketed key such as (&V) goes
// whole, with the blank before it. An & at the very end marks nothing and stays.
INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionWithoutAccessKeyTest,
    ::testing::Values(CaptionCase{"Copy &As", "Copy As"},
                      CaptionCase{"&Tune for Contrast", "Tune for Contrast"},
                      CaptionCase{"Paste Colour (&V)", "Paste Colour"},
                      CaptionCase{"形式を選んでコピー(&A)", "形式を選んでコピー"},
                      CaptionCase{"Copy I&nput Colour", "Copy Input Colour"},
                      CaptionCase{"R && B (&C)", "R & B"},
                      CaptionCase{"&&H000080FF&&", "&H000080FF&"}, CaptionCase{"No key", "No key"},
                      CaptionCase{"Ends with &", "Ends with &"}));

} // namespace
} // namespace tinctara::test

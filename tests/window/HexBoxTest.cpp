// Every text of the hex box's table, typed where a keyboard types it and pasted where it does
// not, then BTN_FF: the colour the table gives, or its refusal with the colour there before.

#include "HexBoxCases.h"
#include "SoakTexts.h"
#include "WindowFixture.h"
#include "WindowGestures.h"

#include <ostream>

namespace tinctara::test {

void PrintTo(const HexBoxCase &c, std::ostream *os) {
    *os << c.label << " " << Describe(c.text);
}

namespace {

class HexBoxTest : public WindowTest, public ::testing::WithParamInterface<HexBoxCase> {};

TEST_P(HexBoxTest, TakesTheColourOrRefusesAsTheTableSays) {
    typeInto("InFFTXT", "102030");
    click("BTN_FF");
    ASSERT_TRUE(messages_.shown().empty());

    const HexBoxCase &c = GetParam();
    if (Typeable(c.text)) {
        typeInto("InFFTXT", c.text);
    } else {
        PasteInto(textBox("InFFTXT"), c.text);
    }
    ASSERT_EQ(text("InFFTXT"), c.text);
    click("BTN_FF");

    if (c.refusal.isEmpty()) {
        EXPECT_TRUE(messages_.shown().empty());
    } else {
        ASSERT_EQ(messages_.shown().size(), 1u);
        EXPECT_EQ(messages_.shown().front().text, c.refusal);
    }
    const std::array<int, 3> shown = {state().InRed, state().InGreen, state().InBlue};
    EXPECT_EQ(shown, c.colour.value_or(std::array<int, 3>{16, 32, 48}));
}

INSTANTIATE_TEST_SUITE_P(Table, HexBoxTest,
                         ::testing::ValuesIn(HexBoxCases().begin(), HexBoxCases().end()),
                         [](const ::testing::TestParamInfo<HexBoxCase> &info) {
                             return std::string(info.param.label);
                         });

} // namespace
} // namespace tinctara::test

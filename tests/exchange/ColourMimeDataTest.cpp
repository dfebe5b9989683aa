/*
 * Checks how a colour travels in a QMimeData, as Qt's colour data and as plain text, and which of
 * the two counts when it is read back. The first tests build the data through Qt's own setters.
 * The parameterised test below them offers raw application/x-color bytes, with or without a text
 * beside them.
 */
#include "RgbPrinting.h"
#include "desktop/QtRgb.h"
#include "exchange/ColourTransfer.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace tinctara::test {
namespace {

TEST(ColourMimeData, CarriesTheColourAndTheText) {
    // The caller owns the returned object, so the test holds it in a unique_ptr.
    const std::unique_ptr<QMimeData> data(ColourMimeData(QColor(255, 128, 0), "FF8000"));
    EXPECT_EQ(data->colorData().value<QColor>(), QColor(255, 128, 0));
    EXPECT_EQ(data->text(), QString("FF8000"));
    EXPECT_EQ(ColourFromMimeData(data.get()), HandedColour(Rgb{255, 128, 0}));
}

TEST(ColourMimeData, TheColourComesBeforeTheText) {
    QMimeData data;
    data.setColorData(QColor(1, 2, 3));
    data.setText("#FF8000");
    EXPECT_EQ(ColourFromMimeData(&data), HandedColour(Rgb{1, 2, 3}));
}

TEST(ColourMimeData, AnInvalidColourLeavesTheText) {
    QMimeData data;
    // A default QColor is invalid: colour data is present but holds no colour, so the reader must
    // go on to the text.
    data.setColorData(QColor());
    data.setText("#FF8000");
    EXPECT_EQ(ColourFromMimeData(&data), HandedColour(Rgb{255, 128, 0}));
}

TEST(ColourMimeData, DataWithoutColourOrColourTextHoldsNone) {
    // A null pointer is allowed and reads as no colour.
    EXPECT_EQ(ColourFromMimeData(nullptr), std::nullopt);
    QMimeData empty;
    EXPECT_EQ(ColourFromMimeData(&empty), std::nullopt);
    QMimeData html;
    // Only text/html is set here. The hex digits within the markup must not be taken for a plain
    // text.
    html.setHtml("<b>FF8000</b>");
    EXPECT_EQ(ColourFromMimeData(&html), std::nullopt);
    QMimeData words;
    words.setText("no colour");
    EXPECT_EQ(ColourFromMimeData(&words), std::nullopt);
}

TEST(ColourMimeData, ANumberInTheTextKeepsItsReadings) {
    QMimeData data;
    data.setText("33023");
    // 33023 is 128 * 256 + 255: red in the low byte gives (255, 128, 0), red in the high byte (0,
    // 128, 255). Neither is chosen for the user.
    EXPECT_EQ(ColourFromMimeData(&data),
              HandedColour(AmbiguousNumber{{255, 128, 0}, {0, 128, 255}}));
}

// application/x-color as bytes, the way another program offers it: four 16-bit values in the
// machine's byte order, red, green, blue, alpha.
QByteArray XColorBytes(std::array<quint16, 4> rgba) {
    // sizeof gives the array's 8 bytes, and QByteArray copies them, so the result outlives the
    // parameter.
    return QByteArray(reinterpret_cast<const char *>(rgba.data()), sizeof rgba);
}

// No text means that none is offered at all, and no colour means that nothing may be read from the
// offer.
struct OfferedXColor {
    const char *name;
    QByteArray xColor;
    std::optional<QString> text;
    std::optional<QColor> colour;
};

void PrintTo(const OfferedXColor &c, std::ostream *os) {
    *os << c.name;
}

class XColorBytesTest : public ::testing::TestWithParam<OfferedXColor> {};

TEST_P(XColorBytesTest, OnlyEightBytesAreAColourAndOtherwiseTheTextCounts) {
    const OfferedXColor &c = GetParam();
    QMimeData data;
    data.setData("application/x-color", c.xColor);
    if (c.text) {
        data.setText(*c.text);
    }
    EXPECT_EQ(ColourFromMimeData(&data),
              c.colour ? std::optional<HandedColour>(RgbFromQColor(*c.colour)) : std::nullopt);
    // Without a text the expected colour can come from the bytes alone, so their reader must
    // agree. Beside a text it may be the text's colour: in BadBesideText the bytes read as none,
    // yet orange is expected.
    if (!c.text) {
        EXPECT_EQ(ColourFromXColor(c.xColor), c.colour);
    }
}

// A 16-bit component repeats the 8-bit one in both bytes, so 0x8080 stands for 128. Seven has its
// length passed because its bytes include zeros, at which a C string would end. The names become
// part of the test names, so they must be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(
    Offers, XColorBytesTest,
    ::testing::Values(
        OfferedXColor{
            "Eight", XColorBytes({0xffff, 0x8080, 0x0000, 0xffff}), {}, QColor(255, 128, 0)},
        // The alpha does not count.
        OfferedXColor{
            "EightTransparent", XColorBytes({0x0101, 0x0202, 0x0303, 0}), {}, QColor(1, 2, 3)},
        OfferedXColor{"Empty", QByteArray(), {}, std::nullopt},
        OfferedXColor{"Seven", QByteArray("\xff\xff\x80\x80\x00\x00\xff", 7), {}, std::nullopt},
        OfferedXColor{"Eleven", QByteArray(11, '\xff'), {}, std::nullopt},
        OfferedXColor{"Sixteen",
                      XColorBytes({0xffff, 0, 0, 0xffff}) + XColorBytes({0, 0, 0xffff, 0xffff}),
                      {},
                      std::nullopt},
        OfferedXColor{"Transparent", "transparent", {}, std::nullopt},
        OfferedXColor{"HexWithAlpha", "#ff00ff00", {}, std::nullopt},
        OfferedXColor{"Name", "red", {}, std::nullopt},
        OfferedXColor{"EightBesideText", XColorBytes({0, 0, 0xffff, 0xffff}), "#ff8000",
                      QColor(0, 0, 255)},
        OfferedXColor{"BadBesideText", "red", "#ff8000", QColor(255, 128, 0)},
        OfferedXColor{"SevenBesideText", QByteArray(7, '\0'), "rgb(1, 2, 3)", QColor(1, 2, 3)}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tinctara::test

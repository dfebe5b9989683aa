#include "exchange/ColourNotations.h"
#include "exchange/ColourTransfer.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tinctara::test {
namespace {

TEST(ColourMimeData, CarriesTheColourAndTheText) {
    const std::unique_ptr<QMimeData> data(ColourMimeData(QColor(255, 128, 0), "FF8000"));
    EXPECT_EQ(data->colorData().value<QColor>(), QColor(255, 128, 0));
    EXPECT_EQ(data->text(), QString("FF8000"));
    EXPECT_EQ(ColourFromMimeData(data.get()), QColor(255, 128, 0));
}

TEST(ColourMimeData, TheColourComesBeforeTheText) {
    QMimeData data;
    data.setColorData(QColor(1, 2, 3));
    data.setText("#FF8000");
    EXPECT_EQ(ColourFromMimeData(&data), QColor(1, 2, 3));
}

TEST(ColourMimeData, AnInvalidColourLeavesTheText) {
    QMimeData data;
    data.setColorData(QColor());
    data.setText("#FF8000");
    EXPECT_EQ(ColourFromMimeData(&data), QColor(255, 128, 0));
}

TEST(ColourMimeData, DataWithoutColourOrColourTextHoldsNone) {
    EXPECT_EQ(ColourFromMimeData(nullptr), std::nullopt);
    QMimeData empty;
    EXPECT_EQ(ColourFromMimeData(&empty), std::nullopt);
    QMimeData html;
    html.setHtml("<b>FF8000</b>");
    EXPECT_EQ(ColourFromMimeData(&html), std::nullopt);
    QMimeData words;
    words.setText("no colour");
    EXPECT_EQ(ColourFromMimeData(&words), std::nullopt);
}

TEST(ColourNotations, WritesTheColourAsTheWindowsBoxesDo) {
    const struct {
        QColor colour;
        const char *hex, *value, *components;
    } cases[] = {
        {QColor(255, 128, 0), "FF8000", "33023", "255, 128, 0"},
        {QColor(0, 0, 255), "0000FF", "16711680", "0, 0, 255"},
        {QColor(1, 2, 3), "010203", "197121", "1, 2, 3"},
        {QColor(0, 0, 0), "000000", "0", "0, 0, 0"},
    };
    for (const auto &c : cases) {
        const ColourNotations notations = NotationsOf(c.colour);
        EXPECT_EQ(notations.hex, QString(c.hex));
        EXPECT_EQ(notations.value, QString(c.value));
        EXPECT_EQ(notations.components, QString(c.components));
    }
}

} // namespace
} // namespace tinctara::test

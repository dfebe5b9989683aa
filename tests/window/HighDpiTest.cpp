#include "WindowFixture.h"

#include <QAbstractButton>
#include <QFontMetrics>

namespace tinctara::test {
namespace {

// Runs at the scale factor its CTest entry sets: the grid is in twips, so it must not move.
using HighDpiTest = WindowTest;

TEST_F(HighDpiTest, GridKeepsItsTwipsAtTheScaleFactor) {
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    EXPECT_DOUBLE_EQ(window().devicePixelRatioF(), scale);
    EXPECT_EQ(window().outerSizeTwips(), QSizeF(6460, 8660));
    EXPECT_EQ(state().UnitWidth, 1576);
    EXPECT_EQ(state().UnitHeight, 412);
    EXPECT_EQ(control("OutCLRPIC")->geometry(), pixelRect(0, 3708, 6304, 1236));
}

TEST_F(HighDpiTest, CaptionsFitTheirControlsAtTheStartupSize) {
    for (auto *button : window().findChildren<QAbstractButton *>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_LE(button->sizeHint().width(), button->width());
        EXPECT_LE(button->sizeHint().height(), button->height());
    }
}

} // namespace
} // namespace tinctara::test

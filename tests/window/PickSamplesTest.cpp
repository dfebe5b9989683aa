#include "ColourTransferFixture.h"
#include "ExpectedTexts.h"
#include "desktop/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace tinctara::test {
namespace {

// Red counts the columns, green the rows, both in steps of 17 repeating every 16 device pixels,
// blue 64: each square about a point has a mean of its own.
class TiledPattern : public QWidget {
public:
    TiledPattern() : QWidget(nullptr, Qt::FramelessWindowHint) {
        image_ = QImage(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                image_.setPixel(x, y, qRgb(17 * (x % 16), 17 * (y % 16), 64));
            }
        }
        setFixedSize(image_.size());
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, image_); }

private:
    QImage image_;
};

// The remembered side, which the tests set as they need.
constexpr const char *SampleSideKey = "pick/sampleSide";

class PickSamplesTest : public ColourTransferTest {
protected:
    void SetUp() override {
        ColourTransferTest::SetUp();
        StoreSetting(SampleSideKey, 1);
        makeOrangeOutputAndBlueInput();
        typeInto("CommentTXT", "tiles");
        // Beside the window, clear of it.
        pattern_.move(window().frameGeometry().right() + 20, window().y() + 10);
        pattern_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pattern_));
        const QPoint global = window().mapToGlobal(centreOf("OutCLRPIC"));
        ASSERT_TRUE(QTest::qWaitFor([&global, this] {
            const QImage screen = window().screen()->grabWindow(0).toImage();
            return screen.pixelColor(global) == QColor(255, 128, 0) &&
                   screen.pixelColor(patternAt({20, 37})) == QColor(68, 85, 64);
        }));
    }
    void TearDown() override {
        StoreSetting(SampleSideKey, 1);
        ColourTransferTest::TearDown();
    }

    void startPick() {
        chooseEntry("OutCLRPIC", Qt::Key_P);
        ASSERT_EQ(QWidget::mouseGrabber(), swatch("InCLRPIC"));
    }
    QPoint patternAt(QPoint local) const { return pattern_.mapToGlobal(local); }
    // The pointer to the global point, in window pixels as the events carry it.
    void pointAt(QPoint global) {
        const QPoint at = window().mapFromGlobal(global);
        // Two moves: a move to where the pointer already is reaches no widget.
        QTest::mouseMove(screenWindow(), at - QPoint(2, 1));
        QTest::mouseMove(screenWindow(), at);
    }
    void shiftClickAt(QPoint global) {
        pointAt(global);
        QTest::mouseClick(screenWindow(), Qt::LeftButton, Qt::ShiftModifier,
                          window().mapFromGlobal(global));
    }
    QWindow *screenWindow() { return window().windowHandle(); }
    QByteArray log(const char *name) const {
        return ReadFile(QDir(directory_.path()).filePath(name));
    }

    ScopedWorkingDirectory directory_;
    TiledPattern pattern_;
};

QStringList TextsOf(int red, int green, int blue) {
    return {QString::number(red), QString::number(green), QString::number(blue),
            QString::number(red + 256 * green + 65536 * blue),
            QString::asprintf("%02X%02X%02X", red, green, blue)};
}

struct SideCase {
    const char *name;
    // The keys that choose the side, from the side 1.
    std::vector<Qt::Key> keys;
    QStringList taken;
};

void PrintTo(const SideCase &c, std::ostream *os) {
    *os << c.name;
}

class SampleSideTest : public PickSamplesTest, public ::testing::WithParamInterface<SideCase> {};

// Each side's mean in linear light around the pattern's pixel (20, 37), whose own colour is
// 445540.
TEST_P(SampleSideTest, TakesTheMeanOfTheSquare) {
    startPick();
    pointAt(patternAt({20, 37}));
    for (const Qt::Key key : GetParam().keys) {
        QTest::keyClick(screenWindow(), key);
    }
    QTest::keyClick(screenWindow(), Qt::Key_Return);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(inputTexts(), GetParam().taken);
    EXPECT_TRUE(messages_.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sides, SampleSideTest,
    ::testing::Values(
        SideCase{"OnePixel", {}, TextsOf(68, 85, 64)},
        SideCase{"Digit1", {Qt::Key_3, Qt::Key_1}, TextsOf(68, 85, 64)},
        SideCase{"Digit2Is3x3", {Qt::Key_2}, TextsOf(70, 86, 64)},
        SideCase{"Digit3Is5x5", {Qt::Key_3}, TextsOf(73, 89, 64)},
        SideCase{"Digit4Is9x9", {Qt::Key_4}, TextsOf(82, 97, 64)},
        SideCase{"Digit5Is15x15", {Qt::Key_5}, TextsOf(150, 148, 64)},
        SideCase{"PlusTwiceIs5x5", {Qt::Key_Plus, Qt::Key_Plus}, TextsOf(73, 89, 64)},
        SideCase{"PlusPastTheLargest",
                 {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus},
                 TextsOf(150, 148, 64)},
        SideCase{"MinusFromTheLargest", {Qt::Key_5, Qt::Key_Minus}, TextsOf(82, 97, 64)},
        SideCase{"MinusPastTheSmallest", {Qt::Key_Minus}, TextsOf(68, 85, 64)}));

// The side chosen in one pick is the next pick's.
TEST_F(PickSamplesTest, TheSideIsRememberedForTheNextPick) {
    startPick();
    QTest::keyClick(screenWindow(), Qt::Key_4);
    QTest::keyClick(screenWindow(), Qt::Key_Escape);
    ASSERT_EQ(QWidget::mouseGrabber(), nullptr);
    startPick();
    pointAt(patternAt({20, 37}));
    QTest::keyClick(screenWindow(), Qt::Key_Return);
    EXPECT_EQ(inputTexts(), TextsOf(82, 97, 64));
}

// The record of a sample as Write to Log writes it, at the test's fixed instant: the input the
// sample, the output from it by Black Tune at its end, the same; the comment says where.
QByteArray SampleRecord(const QString &comment, const char *hex, const char *decimals) {
    const QByteArray line = QByteArray(decimals) + ",DecHex" + hex + "\r\n";
    return "\r\n" + comment.toUtf8() + ",2024/03/05,14:07:09\r\nInClr," + line + "OutClr," + line;
}

// Three samples in a row by Shift with a click, Return and Space, then Esc: three records in
// both logs, each with its place, and the last sample the input colour.
TEST_F(PickSamplesTest, ShiftTakesSamplesIntoBothLogsAndEscKeepsThem) {
    startPick();
    QTest::keyClick(screenWindow(), Qt::Key_2);
    const QPoint first = patternAt({20, 37});
    shiftClickAt(first);
    EXPECT_EQ(QWidget::mouseGrabber(), swatch("InCLRPIC")) << "the pick goes on";
    EXPECT_EQ(inputTexts(), TextsOf(70, 86, 64)) << "each sample is the input colour at once";
    QTest::keyClick(screenWindow(), Qt::Key_1);
    const QPoint second = patternAt({3, 4});
    pointAt(second);
    QTest::keyClick(screenWindow(), Qt::Key_Return, Qt::ShiftModifier);
    const QPoint third = window().mapToGlobal(centreOf("OutCLRPIC"));
    pointAt(third);
    QTest::keyClick(screenWindow(), Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(QWidget::mouseGrabber(), swatch("InCLRPIC"));
    QTest::keyClick(screenWindow(), Qt::Key_Escape);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(inputTexts(), OrangeTexts) << "the last sample stays";
    EXPECT_TRUE(messages_.shown().empty());

    auto where = [](QPoint at, const char *rest) {
        return QString("tiles @ %1 %2%3").arg(at.x()).arg(at.y()).arg(rest);
    };
    const QByteArray expected = SampleRecord(where(first, " 3x3"), "465640", "70,86,64,4216390") +
                                SampleRecord(where(second, ""), "334440", "51,68,64,4211763") +
                                SampleRecord(where(third, ""), "FF8000", "255,128,0,33023");
    EXPECT_EQ(log("ColorSMP.TXT"), expected);
    EXPECT_EQ(log("ColorSMP.CSV"), expected);
}

// A plain click after samples takes one more colour and ends the pick without a record.
TEST_F(PickSamplesTest, APlainClickAfterSamplesTakesTheLastWithoutARecord) {
    startPick();
    shiftClickAt(patternAt({20, 37}));
    pointAt(window().mapToGlobal(centreOf("OutCLRPIC")));
    QTest::mouseClick(screenWindow(), Qt::LeftButton, Qt::NoModifier, centreOf("OutCLRPIC"));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(inputTexts(), OrangeTexts);
    const QByteArray one = SampleRecord(
        QString("tiles @ %1 %2").arg(patternAt({20, 37}).x()).arg(patternAt({20, 37}).y()),
        "445540", "68,85,64,4216132");
    EXPECT_EQ(log("ColorSMP.TXT"), one);
    EXPECT_EQ(log("ColorSMP.CSV"), one);
}

// A log that cannot be written ends the pick with its message; the other log holds the whole
// record and nothing more is written.
TEST_F(PickSamplesTest, ALogThatCannotBeWrittenEndsThePickWithItsMessage) {
    ASSERT_TRUE(QDir(directory_.path()).mkdir("ColorSMP.CSV"));
    startPick();
    ::testing::internal::CaptureStderr();
    shiftClickAt(patternAt({20, 37}));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "the pick ended";
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.shown().front().text,
              QString(expected::LogFailurePrefix) + "ColorSMP.CSV: Is a directory");
    QTest::mouseClick(screenWindow(), Qt::LeftButton, Qt::ShiftModifier,
                      window().mapFromGlobal(patternAt({3, 4})));
    const QPoint at = patternAt({20, 37});
    EXPECT_EQ(log("ColorSMP.TXT"), SampleRecord(QString("tiles @ %1 %2").arg(at.x()).arg(at.y()),
                                                "445540", "68,85,64,4216132"));
    EXPECT_TRUE(QFileInfo(QDir(directory_.path()).filePath("ColorSMP.CSV")).isDir());
    EXPECT_EQ(inputTexts(), TextsOf(68, 85, 64)) << "the sample was taken";
}

} // namespace
} // namespace tinctara::test

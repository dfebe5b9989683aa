#include "RgbPrinting.h"
#include "WindowFixture.h"
#include "desktop/QtRgb.h"
#include "model/EdgeContrast.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>

namespace tinctara::test {
namespace {

using ::testing::PrintToString;

// The roles a desktop theme sets; the rest follow from the window colour as Qt derives them.
QPalette ThemePalette(QColor windowText, QColor window, QColor base, QColor highlight,
                      QColor highlightedText) {
    QPalette palette(windowText, window, window.lighter(150), window.darker(150),
                     window.darker(130), windowText, Qt::white, base, window);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    palette.setColor(QPalette::PlaceholderText, windowText);
    return palette;
}

struct PaletteCase {
    const char *name;
    std::function<QPalette()> palette;
};

void PrintTo(const PaletteCase &c, std::ostream *os) {
    *os << c.name;
}

const PaletteCase Palettes[] = {
    {"Light", [] { return QApplication::style()->standardPalette(); }},
    // What Qt's GTK platform theme gives under Adwaita dark.
    {"Dark",
     [] {
         return ThemePalette({240, 240, 240}, {50, 50, 50}, {36, 36, 36}, {48, 140, 198},
                             {240, 240, 240});
     }},
    {"HighContrastDark",
     [] {
         return ThemePalette(Qt::white, Qt::black, Qt::black, {26, 235, 255}, Qt::black);
     }},
    {"HighContrastLight",
     [] {
         return ThemePalette(Qt::black, Qt::white, Qt::white, {0, 0, 160}, Qt::white);
     }},
};

// The application's palette for the life of the object; the one before comes back after.
class ScopedPalette {
public:
    explicit ScopedPalette(const QPalette &palette) { QApplication::setPalette(palette); }
    ~ScopedPalette() { QApplication::setPalette(saved_); }
    ScopedPalette(const ScopedPalette &) = delete;
    ScopedPalette &operator=(const ScopedPalette &) = delete;

private:
    const QPalette saved_ = QApplication::palette();
};

// The window opened under a palette the desktop might give.
class PaletteTest : public WindowTest {
protected:
    explicit PaletteTest(std::function<QPalette()> palette) : palette_(std::move(palette)) {}
    void SetUp() override {
        scoped_.emplace(palette_());
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        scoped_.reset();
    }

    Rgb colour(QPalette::ColorRole role) const {
        return RgbFromQColor(QApplication::palette().color(role));
    }
    QImage grabWindow() { return window().grab().toImage(); }
    QRect rectOf(const char *name) const { return control(name)->geometry(); }

private:
    std::function<QPalette()> palette_;
    std::optional<ScopedPalette> scoped_;
};

class PaletteEdgesTest : public PaletteTest, public ::testing::WithParamInterface<PaletteCase> {
protected:
    PaletteEdgesTest() : PaletteTest(GetParam().palette) {}
};

enum class Side { Left, Right, Top, Bottom };

// The outermost line of pixels of one side of the rectangle, without its quarters at either
// end, where a style may round the corners.
std::vector<Rgb> EdgePixels(const QImage &image, QRect rect, Side side) {
    std::vector<Rgb> pixels;
    const bool vertical = side == Side::Left || side == Side::Right;
    const int length = vertical ? rect.height() : rect.width();
    for (int along = length / 4; along < length - length / 4; ++along) {
        const QPoint at =
            vertical ? QPoint(side == Side::Left ? rect.left() : rect.right(), rect.top() + along)
                     : QPoint(rect.left() + along, side == Side::Top ? rect.top() : rect.bottom());
        pixels.push_back(RgbFromQColor(image.pixelColor(at)));
    }
    return pixels;
}

void ExpectEdgeStandsOut(const QImage &image, QRect rect, Side side, Rgb inside, Rgb outside,
                         const std::string &what) {
    const std::vector<Rgb> pixels = EdgePixels(image, rect, side);
    const auto faint = std::find_if(pixels.begin(), pixels.end(), [&](Rgb pixel) {
        return !StandsOut(pixel, inside) || !StandsOut(pixel, outside);
    });
    EXPECT_TRUE(faint == pixels.end())
        << what << ", side " << static_cast<int>(side) << ": " << PrintToString(*faint)
        << " between " << PrintToString(inside) << " and " << PrintToString(outside);
}

// Where two boxes meet, each shows its own edge.
TEST_P(PaletteEdgesTest, TextBoxesShowWhereOneEndsAndTheNextBegins) {
    const QImage image = grabWindow();
    const Rgb base = colour(QPalette::Base);
    const Rgb background = colour(QPalette::Window);
    ExpectEdgeStandsOut(image, rectOf("InRedTXT"), Side::Right, base, background, "InRedTXT");
    ExpectEdgeStandsOut(image, rectOf("InGreenTXT"), Side::Left, base, background, "InGreenTXT");
    ExpectEdgeStandsOut(image, rectOf("InFFTXT"), Side::Bottom, base, background, "InFFTXT");
    ExpectEdgeStandsOut(image, rectOf("In1677TXT"), Side::Top, base, background, "In1677TXT");
}

TEST_P(PaletteEdgesTest, EveryTextBoxShowsItsFourEdges) {
    const QImage image = grabWindow();
    for (QLineEdit *box : window().findChildren<QLineEdit *>()) {
        for (const Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom}) {
            ExpectEdgeStandsOut(image, box->geometry(), side, colour(QPalette::Base),
                                colour(QPalette::Window), box->objectName().toStdString());
        }
    }
}

// The Samples window takes the window's frame style: its filter box and its table show their
// edges under every palette too.
TEST_P(PaletteEdgesTest, SamplesWindowShowsTheEdgesOfItsBoxes) {
    const ScopedWorkingDirectory directory;
    window().openSamples();
    QWidget *samples = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("SamplesWindow")) {
            samples = top;
        }
    }
    ASSERT_NE(samples, nullptr);
    const QImage image = samples->grab().toImage();
    for (const char *name : {"SamplesFilter", "SamplesTable"}) {
        const QRect rect = samples->findChild<QWidget *>(name)->geometry();
        for (const Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom}) {
            ExpectEdgeStandsOut(image, rect, side, colour(QPalette::Base), colour(QPalette::Window),
                                name);
        }
    }
}

QString HexOf(Rgb c) {
    return QString::asprintf("%02X%02X%02X", c.red, c.green, c.blue);
}

// A swatch of the window's own colour still shows its extent, by a frame inside its rectangle
// that leaves its middle to the colour.
TEST_P(PaletteEdgesTest, SwatchOfTheBackgroundColourShowsItsEdges) {
    const Rgb background = colour(QPalette::Window);
    window().enterHexColour(HexOf(background));
    click("DarkBTN");
    const QImage image = grabWindow();
    for (const char *name : {"InCLRPIC", "OutCLRPIC"}) {
        ASSERT_EQ(RgbFromQColor(swatch(name)->colour()), background) << name;
        const QRect rect = rectOf(name);
        for (const Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom}) {
            ExpectEdgeStandsOut(image, rect, side, background, background, name);
        }
        EXPECT_EQ(RgbFromQColor(image.pixelColor(rect.adjusted(2, 2, -2, -2).topLeft())),
                  background)
            << name << ": the frame is one pixel wide";
    }
}

// Far from the background the colour fills the swatch to its edges, as it always has.
TEST_P(PaletteEdgesTest, SwatchFarFromTheBackgroundHasNoFrame) {
    const Rgb background = colour(QPalette::Window);
    const Rgb far = RelativeLuminance(background) > 0.5 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
    window().enterHexColour(HexOf(far));
    click("DarkBTN");
    const QImage image = grabWindow();
    for (const char *name : {"InCLRPIC", "OutCLRPIC"}) {
        const QRect rect = rectOf(name);
        for (const QPoint corner : {rect.topLeft(), rect.bottomRight()}) {
            EXPECT_EQ(RgbFromQColor(image.pixelColor(corner)), far) << name;
        }
    }
}

// The focus shows on each control the Tab key reaches: along at least half of its outline the
// focused control differs visibly from how it looks without the focus.
TEST_P(PaletteEdgesTest, FocusShowsOnEveryControl) {
    QApplication::focusWidget()->clearFocus();
    const QImage unfocused = grabWindow();
    QStringList visited;
    for (int step = 0; step < 25; ++step) {
        QTest::keyClick(&window(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        const QString name = focused->objectName();
        visited.append(name);
        const QImage image = grabWindow();
        const QRect rect = focused->geometry();
        int visible = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                visible += StandsOut(RgbFromQColor(image.pixelColor(x, y)),
                                     RgbFromQColor(unfocused.pixelColor(x, y)));
            }
        }
        EXPECT_GE(visible, rect.width() + rect.height()) << name.toStdString();
    }
    visited.removeDuplicates();
    EXPECT_EQ(visited.size(), 25) << visited.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteEdgesTest, ::testing::ValuesIn(Palettes),
                         [](const auto &info) { return std::string(info.param.name); });

class LightLookTest : public PaletteTest {
protected:
    LightLookTest() : PaletteTest(Palettes[0].palette) {}
};

// Where the desktop style's own frames already show, the window is exactly what that style
// draws: the light look stays as it was.
TEST_F(LightLookTest, WindowIsWhatTheToolkitsStyleDraws) {
    // Orange stands far from the light background: the swatches need no frame.
    window().enterHexColour("FF8000");
    click("DarkBTN");
    QApplication::focusWidget()->clearFocus();
    const QImage styled = grabWindow();
    QStyle *own = window().style();
    const QList<QWidget *> controls = window().findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    auto restyle = [&](QStyle *style) {
        window().setStyle(style);
        for (QWidget *control : controls) {
            control->setStyle(style);
        }
    };
    restyle(QApplication::style());
    const QImage toolkit = grabWindow();
    restyle(own);
    EXPECT_EQ(styled, toolkit);
}

// A desktop that turns dark while the window is open: the edges follow the new palette, not
// what was worked out for the old one.
TEST_F(LightLookTest, TextBoxesShowTheirEdgesAfterTheDesktopTurnsDark) {
    grabWindow();
    const ScopedPalette dark(Palettes[1].palette());
    // The controls take the new palette from posted events, as a desktop's change arrives.
    QCoreApplication::sendPostedEvents();
    const QImage image = grabWindow();
    ExpectEdgeStandsOut(image, rectOf("InRedTXT"), Side::Right, colour(QPalette::Base),
                        colour(QPalette::Window), "InRedTXT");
    ExpectEdgeStandsOut(image, rectOf("In1677TXT"), Side::Top, colour(QPalette::Base),
                        colour(QPalette::Window), "In1677TXT");
}

} // namespace
} // namespace tinctara::test

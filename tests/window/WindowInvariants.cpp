/*
 * Compares a Form1 with its own ColorState from the outside and collects each mismatch as a line
 * of text in a string stream, so one call can report several faults at once. BrokenInvariants
 * passes the state to small helpers for the two colours, the sliders, the swatches and the grid.
 * BrokenAfterLayoutPass works apart from them and recomputes the units from the outer size. It
 * suits the moment after a layout pass, since later typing or a click on the check box makes it
 * report.
 */
#include "WindowInvariants.h"

#include "ExpectedTexts.h"
#include "window/ColourSwatch.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>

#include <cmath>
#include <sstream>

namespace tinctara::test {
namespace {

// Takes the three components as the reference and derives the other two notations from them. Red
// is the lowest byte of the number but the first pair of the hex text: 255, 128, 0 gives 255 +
// 256*128 = 33023 and "FF8000".
void CheckSide(std::ostringstream &out, const char *side, int16_t red, int16_t green, int16_t blue,
               double value1677, const std::string &hex) {
    for (const int16_t component : {red, green, blue}) {
        if (component < 0 || component > 255) {
            out << side << ": component " << component << " outside 0..255\n";
        }
    }
    // Exact comparison of doubles works here because whole numbers of this size have no rounding
    // error. Without std::fixed the stream would print 16777215 as 1.67772e+07.
    if (value1677 != red + 256.0 * green + 65536.0 * blue) {
        out << side << "1677 " << std::fixed << value1677 << " is not " << red << " + 256*" << green
            << " + 65536*" << blue << "\n";
    }
    // Two upper-case digits per component with a leading zero, so 5 must appear as "05".
    const QByteArray expected = QString::asprintf("%02X%02X%02X", red, green, blue).toLatin1();
    if (QByteArray::fromStdString(hex) != expected) {
        out << side << "FFstr \"" << hex << "\" is not " << expected.toStdString() << "\n";
    }
}

// A slider that is held down is exempt, so its value may differ from the state during a drag.
void CheckShown(std::ostringstream &out, const Form1 &window, const char *name, int component) {
    const auto *slider = window.findChild<QSlider *>(name, Qt::FindDirectChildrenOnly);
    if (slider != nullptr && !slider->isSliderDown() && slider->value() != component) {
        out << name << " stands at " << slider->value() << ", the state holds " << component
            << "\n";
    }
}

void CheckSwatch(std::ostringstream &out, const Form1 &window, const char *name,
                 const QColor &expected) {
    const auto *swatch = window.findChild<ColourSwatch *>(name, Qt::FindDirectChildrenOnly);
    if (swatch == nullptr || swatch->colour() != expected) {
        out << name << " does not show " << expected.name().toStdString() << "\n";
    }
}

// Left and width are each rounded to whole pixels, so their sum may pass the rounded edge of
// the grid by one pixel, never more.
void CheckGrid(std::ostringstream &out, const Form1 &window) {
    const ColorState &s = window.colorState();
    if (s.UnitWidth < 0 || s.UnitHeight < 0) {
        out << "negative units " << s.UnitWidth << " x " << s.UnitHeight << "\n";
    }
    // The grid is 4 units wide and 19 high, in twips of 1/1440 inch. A unit width of 1500 at 96
    // dpi gives 4*1500*96/1440 = 400 pixels, plus the one pixel of rounding.
    const double right = 4.0 * s.UnitWidth * window.logicalDpiX() / 1440 + 1;
    const double bottom = 19.0 * s.UnitHeight * window.logicalDpiY() / 1440 + 1;
    for (const QWidget *control :
         window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Position plus size is the edge just past the control; QRect::right() would give one
        // pixel less.
        const QRect g = control->geometry();
        if (g.x() < 0 || g.y() < 0 || g.x() + g.width() > right || g.y() + g.height() > bottom) {
            out << control->objectName().toStdString() << " at " << g.x() << "," << g.y() << " "
                << g.width() << "x" << g.height() << " px leaves the grid of " << s.UnitWidth
                << " x " << s.UnitHeight << " twips\n";
        }
        // A font set in pixels has a point size of -1 and is reported here too.
        const QString name = control->objectName();
        if ((name.contains("TXT") || name.contains("BTN")) && control->font().pointSize() < 2) {
            out << name.toStdString() << " has a font of " << control->font().pointSize()
                << " points\n";
        }
    }
}

} // namespace

std::string BrokenInvariants(const Form1 &window) {
    std::ostringstream out;
    const ColorState &s = window.colorState();
    CheckSide(out, "In", s.InRed, s.InGreen, s.InBlue, s.In1677, s.InFFstr);
    CheckSide(out, "Out", s.OutRed, s.OutGreen, s.OutBlue, s.Out1677, s.OutFFstr);
    if (s.SLDLock) {
        out << "SLDLock is set\n";
    }
    if (s.CHKLock) {
        out << "CHKLock is set\n";
    }
    if (s.ActiveRGBSLD != InputSlider::Red && s.ActiveRGBSLD != InputSlider::Green &&
        s.ActiveRGBSLD != InputSlider::Blue) {
        out << "ActiveRGBSLD is " << static_cast<int>(s.ActiveRGBSLD) << "\n";
    }
    CheckShown(out, window, "InRedSLD", s.InRed);
    CheckShown(out, window, "InGreenSLD", s.InGreen);
    CheckShown(out, window, "InBlueSLD", s.InBlue);
    // The mask keeps QColor's arguments within 0..255 even when a component is broken, which
    // CheckSide has already reported by then.
    CheckSwatch(out, window, "InCLRPIC", QColor(s.InRed & 0xFF, s.InGreen & 0xFF, s.InBlue & 0xFF));
    CheckSwatch(out, window, "OutCLRPIC",
                QColor(s.OutRed & 0xFF, s.OutGreen & 0xFF, s.OutBlue & 0xFF));
    CheckGrid(out, window);
    return out.str();
}

std::string BrokenAfterLayoutPass(const Form1 &window) {
    std::ostringstream out;
    const ColorState &s = window.colorState();
    const QSizeF outer = window.outerSizeTwips();
    // Adding a half before floor rounds to the nearest whole twip, halves upwards. An outer size
    // of 8200 x 6300 twips gives units of 2000 x 300.
    const auto unitWidth = static_cast<int32_t>(std::floor(outer.width() / 4.1 + 0.5));
    const auto unitHeight = static_cast<int32_t>(std::floor(outer.height() / 21 + 0.5));
    const auto height = static_cast<int32_t>(std::floor(outer.height() + 0.5));
    if (s.UnitWidth != unitWidth || s.UnitHeight != unitHeight || s.LastFormHeight != height) {
        out << "outer size " << outer.width() << " x " << outer.height() << " twips laid out as "
            << s.UnitWidth << " x " << s.UnitHeight << " (height " << s.LastFormHeight << "), not "
            << unitWidth << " x " << unitHeight << " (height " << height << ")\n";
    }
    const auto *comment = window.findChild<QLineEdit *>("CommentTXT", Qt::FindDirectChildrenOnly);
    if (comment == nullptr || comment->text() != QString(expected::DefaultComment)) {
        out << "the comment text was not reset\n";
    }
    const auto *logistic =
        window.findChild<QCheckBox *>("BrightLogCHK", Qt::FindDirectChildrenOnly);
    if (logistic == nullptr || !logistic->isChecked()) {
        out << "BrightLogCHK is not checked\n";
    }
    return out.str();
}

} // namespace tinctara::test

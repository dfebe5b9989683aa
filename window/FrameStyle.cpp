/*
 * Lets the base style draw first, then adds a ring where that drawing would not stand out from the
 * palette's colours. drawPrimitive does this for text box and plain frames and for keyboard focus
 * frames, asking ownDrawingShows, which samples the base style once per key and keeps the answer
 * in shows_. drawComplexControl sends a focused slider down the same path, and UseFrameStyle puts
 * one shared instance on a window and its direct children.
 */
#include "FrameStyle.h"

#include "EdgePainting.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace tinctara {
namespace {

// Draws the style's own element on a small sample filled with the inside colour and looks for
// any pixel of it that stands out against both the inside and the outside.
template <typename Option>
bool DrawnVisibly(const QStyle &style, QStyle::PrimitiveElement element, const Option &option,
                  const QWidget *widget, Rgb inside, Rgb outside) {
    QImage sample(24, 16, QImage::Format_RGB32);
    sample.fill(QColorFromRgb(inside));
    {
        // The inner block ends the painter before the image's pixels are read back.
        QPainter painter(&sample);
        Option sampled = option;
        sampled.rect = sample.rect();
        style.drawPrimitive(element, &sampled, &painter, widget);
    }
    for (int y = 0; y < sample.height(); ++y) {
        for (int x = 0; x < sample.width(); ++x) {
            const Rgb pixel = RgbFromQColor(sample.pixelColor(x, y));
            // One pixel must pass both tests: a line that differs from the inside but matches the
            // outside marks no edge.
            if (StandsOut(pixel, inside) && StandsOut(pixel, outside)) {
                return true;
            }
        }
    }
    return false;
}

bool HasKeyboardFocus(const QStyleOption &option) {
    return (option.state & QStyle::State_HasFocus) &&
           (option.state & QStyle::State_KeyboardFocusChange);
}

} // namespace

void FrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    const QPalette &palette = option->palette;
    const Rgb window = RgbFromPalette(palette, QPalette::Window);
    if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        (element == PE_FrameLineEdit || element == PE_Frame) && frame != nullptr) {
        const Rgb base = RgbFromPalette(palette, QPalette::Base);
        if (ownDrawingShows(element, *frame, widget, QPalette::Base, QPalette::Window)) {
            return;
        }
        DrawRing(*painter, option->rect,
                 EdgeColour(base, window, RgbFromPalette(palette, QPalette::Text)), 1);
    } else if (const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option);
               element == PE_FrameFocusRect && focus != nullptr && HasKeyboardFocus(*option) &&
               !ownDrawingShows(element, *focus, widget, QPalette::Window, QPalette::Window)) {
        DrawRing(*painter, option->rect,
                 FirstStandingOut({RgbFromPalette(palette, QPalette::Highlight),
                                   RgbFromPalette(palette, QPalette::WindowText)},
                                  window),
                 1);
    }
}

template <typename Option>
bool FrameStyle::ownDrawingShows(PrimitiveElement element, const Option &option,
                                 const QWidget *widget, QPalette::ColorRole inside,
                                 QPalette::ColorRole outside) const {
    // The roles are not part of the key, which works because each element comes with one fixed
    // pair: Base and Window for the two frames, Window twice for the focus frame. A changed
    // palette has another cacheKey and is sampled anew.
    const auto key = std::tuple(option.palette.cacheKey(), element, option.state.toInt());
    if (const auto known = shows_.find(key); known != shows_.end()) {
        return known->second;
    }
    // The base style is sampled, not this one: drawPrimitive here would ask again before shows_
    // holds an answer, without end.
    const bool shows =
        DrawnVisibly(*baseStyle(), element, option, widget, RgbFromPalette(option.palette, inside),
                     RgbFromPalette(option.palette, outside));
    shows_.emplace(key, shows);
    return shows;
}

void FrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                    QPainter *painter, const QWidget *widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_Slider && HasKeyboardFocus(*option)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        focus.backgroundColor = option->palette.color(QPalette::Window);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

void UseFrameStyle(QWidget &window) {
    // Made anew by name because a QProxyStyle owns its base: wrapping the application's own style
    // object would tie it to this window's life.
    auto *style = new FrameStyle(QStyleFactory::create(QApplication::style()->name()));
    // setStyle takes no ownership, so the window becomes the parent.
    style->setParent(&window);
    window.setStyle(style);
    // A widget's style does not pass down to its children, so each gets it directly.
    for (QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        control->setStyle(style);
    }
}

} // namespace tinctara

#pragma once

#include <QPalette>
#include <QProxyStyle>

#include <map>
#include <tuple>

namespace tinctara {

// The desktop's own style, except where its frames and focus marks would vanish into the
// palette (the outline of a text box, or of the Samples window's table, derived from a dark window
// colour, say): there they get an edge derived from the palette that stands out against both
// sides of it.
class FrameStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    // A slider shows the focus frame as the check box does.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;

private:
    // Whether the style's own element shows against both sides, asked once per palette, element
    // and state: the answer takes a sample drawing, and text boxes repaint with every keystroke.
    template <typename Option>
    bool ownDrawingShows(PrimitiveElement element, const Option &option, const QWidget *widget,
                         QPalette::ColorRole inside, QPalette::ColorRole outside) const;

    mutable std::map<std::tuple<qint64, PrimitiveElement, QStyle::State::Int>, bool> shows_;
};

// Gives the window and the controls it holds now that style; what opens later (message boxes,
// menus) keeps the desktop's look.
void UseFrameStyle(QWidget &window);

} // namespace tinctara

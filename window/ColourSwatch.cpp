#include "ColourSwatch.h"

#include "EdgePainting.h"
#include "Texts.h"
#include "desktop/ColourNameText.h"
#include "desktop/ColourNotations.h"
#include "exchange/ColourTransfer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tinctara {

ColourSwatch::ColourSwatch(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void ColourSwatch::setColour(double value1677) {
    const auto value = static_cast<quint32>(value1677);
    const QColor colour(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    if (colour == colour_) {
        return;
    }
    colour_ = colour;
    describe();
    update();
    emit colourChanged();
}

void ColourSwatch::setContrastLine(const QString &line) {
    if (line == contrastLine_) {
        return;
    }
    contrastLine_ = line;
    describe();
}

void ColourSwatch::setUsage(const QString &usage) {
    usage_ = usage;
    describe();
}

void ColourSwatch::describe() {
    // A screen reader cannot see the fill: the description names it and states it in all three
    // notations.
    const ColourNotations notations = NotationsOf(colour_);
    const QString nameLine = ColourNameLine(RgbFromQColor(colour_));
    setToolTip(SwatchToolTip(usage_, nameLine, contrastLine_));
    setAccessibleDescription(SwatchDescription(nameLine, colour_.red(), colour_.green(),
                                               colour_.blue(), notations.value, notations.hex,
                                               contrastLine_));
}

void ColourSwatch::preview(const QColor &colour) {
    preview_ = colour;
    update();
}

void ColourSwatch::endPreview() {
    preview_ = QColor();
    update();
}

void ColourSwatch::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QColor shown = preview_.isValid() ? preview_ : colour_;
    painter.fillRect(rect(), shown);
    paintEdge(painter, shown);
}

void ColourSwatch::paintEdge(QPainter &painter, const QColor &shown) const {
    const Rgb fill = RgbFromQColor(shown);
    const Rgb window = RgbFromPalette(palette(), QPalette::Window);
    if (hasFocus()) {
        // Text and window colours contrast by design, so one of them stands out against any fill
        // that the selection colour does not.
        DrawRing(painter, rect(),
                 FirstStandingOut({RgbFromPalette(palette(), QPalette::Highlight),
                                   RgbFromPalette(palette(), QPalette::WindowText), window},
                                  fill),
                 2);
    } else if (!StandsOut(fill, window)) {
        DrawRing(painter, rect(),
                 EdgeColour(fill, window, RgbFromPalette(palette(), QPalette::WindowText)), 1);
    }
}

void ColourSwatch::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        pressedAt_ = event->position().toPoint();
    }
}

void ColourSwatch::mouseMoveEvent(QMouseEvent *event) {
    if (!pressedAt_ || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - *pressedAt_).manhattanLength() <
            QApplication::startDragDistance()) {
        return;
    }
    // The drag takes the release, so this press is no click any more.
    pressedAt_.reset();
    DragColour(this, colour_);
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent *event) {
    const bool pressedHere = pressedAt_.has_value();
    pressedAt_.reset();
    if (pressedHere && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void ColourSwatch::contextMenuEvent(QContextMenuEvent *event) {
    const bool fromKeyboard = event->reason() != QContextMenuEvent::Mouse;
    emit menuRequested(fromKeyboard ? mapToGlobal(rect().center()) : event->globalPos(),
                       fromKeyboard);
}

void ColourSwatch::keyPressEvent(QKeyEvent *event) {
    // The X11 platform turns the Menu key into a context menu event by itself; the offscreen
    // and Wayland platforms do not, and none of them turns Shift+F10 into one.
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        emit menuRequested(mapToGlobal(rect().center()), true);
        return;
    }
    // The menu's Copy RRGGBB, by its shortcut.
    if (event->matches(QKeySequence::Copy)) {
        CopyColour(colour_, NotationsOf(colour_).hex);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tinctara

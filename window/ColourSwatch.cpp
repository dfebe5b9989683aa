#include "ColourSwatch.h"

#include <QMouseEvent>
#include <QPainter>

namespace tinctara {

ColourSwatch::ColourSwatch(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void ColourSwatch::setColour(double value1677) {
    const auto value = static_cast<quint32>(value1677);
    colour_ = QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
    update();
}

void ColourSwatch::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace tinctara

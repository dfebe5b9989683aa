#include "ColourSwatch.h"

#include "model/HexText.h"
#include "model/NumberText.h"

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
    // A screen reader cannot see the fill: the description states it in all three notations.
    const auto red = static_cast<int16_t>(colour_.red());
    const auto green = static_cast<int16_t>(colour_.green());
    const auto blue = static_cast<int16_t>(colour_.blue());
    setAccessibleDescription(QString("Red %1, green %2, blue %3; 24-bit value %4; hex %5")
                                 .arg(red)
                                 .arg(green)
                                 .arg(blue)
                                 .arg(QString::fromStdString(ValueText(value1677)))
                                 .arg(QString::fromStdString(ComponentsToFF(red, green, blue))));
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

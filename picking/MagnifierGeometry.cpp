#include "MagnifierGeometry.h"

#include <algorithm>
#include <iterator>

namespace tinctara {

int ZoomAfterNotches(int zoom, int notches) {
    // A zoom between the steps goes to the nearest step at or above it first.
    const auto *at = std::lower_bound(std::begin(ZoomSteps), std::end(ZoomSteps), zoom);
    const auto index = std::clamp<std::ptrdiff_t>(at - std::begin(ZoomSteps) + notches, 0,
                                                  std::size(ZoomSteps) - 1);
    return ZoomSteps[index];
}

QPoint DevicePixelAt(QPointF global, QPoint screenOrigin, qreal factor) {
    // Qt gives the device position divided by the factor; multiplied back it lands within a
    // rounding error of the device pixel.
    return screenOrigin + ((global - screenOrigin) * factor).toPoint();
}

QRect DeviceGeometry(QRect geometry, qreal factor) {
    return {geometry.topLeft(), (QSizeF(geometry.size()) * factor).toSize()};
}

QRect ShownPixels(QPoint pointer) {
    return {pointer - QPoint(MagnifierReach, MagnifierReach), QSize(MagnifierSpan, MagnifierSpan)};
}

namespace {

// One axis: after the pointer where the magnifier fits there, else before it, else against the
// monitor's far edge.
int PlaceAlong(int pointer, int extent, int monitorStart, int monitorEnd) {
    const int after = pointer + MagnifierOffset;
    if (after + extent <= monitorEnd) {
        return after;
    }
    const int before = pointer - MagnifierOffset - extent + 1;
    if (before >= monitorStart) {
        return before;
    }
    return std::max(monitorStart, monitorEnd - extent);
}

} // namespace

QPoint MagnifierPlace(QPoint pointer, QSize size, QRect monitor) {
    return {PlaceAlong(pointer.x(), size.width(), monitor.left(), monitor.right() + 1),
            PlaceAlong(pointer.y(), size.height(), monitor.top(), monitor.bottom() + 1)};
}

} // namespace tinctara

#include "MagnifierGeometry.h"

#include "model/AreaMean.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace tinctara {

namespace {

// The step so many places from the one at index, held within the steps.
int StepFrom(std::span<const int> steps, std::ptrdiff_t index, int by) {
    return steps[std::clamp<std::ptrdiff_t>(index + by, 0, std::ssize(steps) - 1)];
}

} // namespace

int ZoomAfterNotches(int zoom, int notches) {
    // A zoom between the steps goes to the nearest step at or above it first.
    const auto *at = std::lower_bound(std::begin(ZoomSteps), std::end(ZoomSteps), zoom);
    return StepFrom(ZoomSteps, at - std::begin(ZoomSteps), notches);
}

int SampleSideAfterSteps(int side, int steps) {
    const auto *at = std::find(std::begin(SampleSides), std::end(SampleSides), side);
    if (at == std::end(SampleSides)) {
        return DefaultSampleSide;
    }
    return StepFrom(SampleSides, at - std::begin(SampleSides), steps);
}

int SampleSideOfDigit(int digit) {
    return digit >= 1 && digit <= std::ssize(SampleSides) ? SampleSides[digit - 1] : 0;
}

QRect SampleArea(QPoint pointer, int side, QRect screen) {
    const PixelRect area =
        SampleSquare(pointer.x(), pointer.y(), side,
                     {screen.left(), screen.top(), screen.width(), screen.height()});
    return {area.left, area.top, area.width, area.height};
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

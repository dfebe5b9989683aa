#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

namespace tinctara {

// The device pixels the magnifier shows in each direction from the one under the pointer: a
// square of 15 x 15.
inline constexpr int MagnifierReach = 7;
inline constexpr int MagnifierSpan = 2 * MagnifierReach + 1;

// How far, in device pixels, the magnifier keeps from the pointer: past the pixels it shows and
// past the cross cursor's arms.
inline constexpr int MagnifierOffset = 24;

// The magnification: each device pixel shown as a square of so many device pixels.
inline constexpr int DefaultZoom = 8;
inline constexpr int ZoomSteps[] = {4, 5, 6, 8, 10, 12, 16, 20};

// The zoom so many wheel notches away (positive: larger), held within the steps.
int ZoomAfterNotches(int zoom, int notches);

// The sides of the square whose mean a pick takes, device pixels: + and - step through them, the
// digits 1 to 5 choose them in this order. The largest is all the magnifier shows.
inline constexpr int SampleSides[] = {1, 3, 5, 9, 15};
inline constexpr int DefaultSampleSide = 1;

// The side so many steps away (positive: larger), held within the sides; a side that is none of
// them is the default's.
int SampleSideAfterSteps(int side, int steps);
// The side the digit chooses, 0 for a digit that chooses none.
int SampleSideOfDigit(int digit);

// The square of side device pixels around the pointer that lies on the screen (device pixels).
QRect SampleArea(QPoint pointer, int side, QRect screen);

// The device pixel that a position given in device-independent pixels falls on, on a screen
// whose top-left corner is the same in both and whose device pixels are factor times finer.
QPoint DevicePixelAt(QPointF global, QPoint screenOrigin, qreal factor);

// A screen's geometry (device-independent pixels) in device pixels, as near as Qt's rounded size
// allows; where the window system tells the monitors' own device rectangles, those hold.
QRect DeviceGeometry(QRect geometry, qreal factor);

// The device pixels the magnifier shows around the one under the pointer.
QRect ShownPixels(QPoint pointer);

// The magnifier's top-left corner (device pixels): below and to the right of the pointer,
// flipped to the other side of it near the right or bottom edge of the monitor that holds the
// pointer, and always inside that monitor where it fits; never over the pixels it shows.
QPoint MagnifierPlace(QPoint pointer, QSize size, QRect monitor);

} // namespace tinctara

#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

namespace tinctara {

// What the menu's picking, pasting and tuning entries ask of the window, whichever swatch was
// asked: picking and pasting set the input colour, tuning moves the brightness slider for the
// output to reach the target contrast ratio against the input.
struct SwatchMenuRequests {
    std::function<void()> pickFromScreen;
    std::function<void()> pasteColour;
    std::function<void(double target)> tuneForContrast;
    std::function<void()> openSamples;
    std::function<void()> openVision;
    // Whether the targets hold for every vision, and what sets it.
    bool everyVision = false;
    std::function<void(bool)> setEveryVision;
};

// Opens a swatch's context menu over the window at the global point, headed by the contrast
// line as an inactive entry; the three copy entries and the Copy As submenu copy the swatch's
// colour, and Samples... and Vision... open their windows. A screen reader reads the menu by the
// swatch's name; opened from the keyboard, its first entry that can be chosen is active.
void OpenSwatchMenu(QWidget &window, const QString &swatchName, const QColor &colour,
                    const QString &contrastLine, const SwatchMenuRequests &requests,
                    QPoint globalPosition, bool fromKeyboard);

} // namespace tinctara

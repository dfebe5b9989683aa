#pragma once

#include <QColor>
#include <QPoint>

#include <functional>

class QWidget;

namespace tinctara {

// What the menu's picking and pasting entries ask of the window: both set the input colour,
// whichever swatch was asked.
struct SwatchMenuRequests {
    std::function<void()> pickFromScreen;
    std::function<void()> pasteColour;
    std::function<void()> openSamples;
};

// Opens a swatch's context menu over the window at the global point; the three copy entries
// copy the swatch's colour, and the last entry opens the Samples window.
void OpenSwatchMenu(QWidget &window, const QColor &colour, const SwatchMenuRequests &requests,
                    QPoint globalPosition);

} // namespace tinctara

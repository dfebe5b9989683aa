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
};

// Opens a swatch's context menu over the window at the global point; the three copy entries
// copy the swatch's colour.
void OpenSwatchMenu(QWidget &window, const QColor &colour, const SwatchMenuRequests &requests,
                    QPoint globalPosition);

} // namespace tinctara

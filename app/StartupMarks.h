#pragma once

// Where start-up goes: with TINCTARA_STARTUP_MARKS set, each mark writes a line to stderr,
// "tinctara: startup MS_SINCE_MAIN EPOCH_SECONDS MOMENT", up to the window's first paint;
// the epoch time lets a launcher count from its exec. Without it a mark tests one flag.

class QWidget;

namespace tinctara {

void MarkStartup(const char *moment);

// Marks the window's first paint event and the turn of the event loop after it, by when the
// painting has been flushed to the display.
void MarkFirstPaint(QWidget &window);

} // namespace tinctara

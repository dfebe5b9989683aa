#pragma once

namespace tinctara {

// Whether the window runs natively on Wayland, where Qt may draw the frame itself and a program
// cannot read the screen.
bool OnWayland();

} // namespace tinctara

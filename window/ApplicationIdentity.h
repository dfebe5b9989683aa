#pragma once

namespace tinctara {

// Names the program to the desktop, once the application object exists: the desktop entry that
// docks match the window to, and the icon of the window and its message boxes, which is the
// installed theme's or else the one built in.
void IdentifyApplication();

} // namespace tinctara

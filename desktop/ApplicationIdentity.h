#pragma once

class QWidget;

namespace tinctara {

// The project's pages: its home, the user's manual and where bugs are told.
inline constexpr const char *ProjectUrl = "https://github.com/tinctara/tinctara";
inline constexpr const char *ManualUrl =
    "https://github.com/tinctara/tinctara/blob/main/doc/manual.md";
inline constexpr const char *IssuesUrl = "https://github.com/tinctara/tinctara/issues";

// Names the desktop entry that docks match the window to; before the window shows, for Wayland
// takes the name when the window is made.
void NameDesktopEntry();

// The icon of the window and its message boxes: the one built in, then the installed theme's in
// its place where the theme has it.
void UseBuiltInIcon();
void AdoptThemeIcon();

// Both icons a moment after the window's first paint: decoding the built-in pictures, reading
// the theme's folders and sending the icons cost some milliseconds the first paint need not
// wait for.
void UseIconsAfterFirstPaint(QWidget &window);

// The desktop entry's name and the built-in icon at once.
void IdentifyApplication();

} // namespace tinctara

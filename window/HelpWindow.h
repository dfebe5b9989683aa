#pragma once

class QWidget;

namespace tinctara {

// Shows the help: every key and mouse action of the window, its menus, the picker and the
// Samples window, and a link to the manual. One help window, made at the first call and shown
// in front at each.
void ShowHelp();

// Opens the help with F1 anywhere in the window.
void AddHelpKey(QWidget &window);

// The box "About Tinctara": the version, the licence and the project's links.
void ShowAbout(QWidget &parent);

} // namespace tinctara

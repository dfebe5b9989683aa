#pragma once

class QWidget;

namespace tinctara {

// A window's size and place, kept under the key among the settings (Settings.h) between runs.
void RestoreWindowGeometry(QWidget &window, const char *key);
void SaveWindowGeometry(const QWidget &window, const char *key);

} // namespace tinctara

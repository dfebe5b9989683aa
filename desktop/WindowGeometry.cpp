/*
 * Passes Qt's own geometry bytes to the settings and back.
 */
#include "WindowGeometry.h"

#include "Settings.h"

#include <QWidget>

namespace tinctara {

void RestoreWindowGeometry(QWidget &window, const char *key) {
    // With nothing stored the array is empty; restoreGeometry refuses it and the window stays as
    // it is.
    window.restoreGeometry(StoredSetting(key).toByteArray());
}

void SaveWindowGeometry(const QWidget &window, const char *key) {
    StoreSetting(key, window.saveGeometry());
}

} // namespace tinctara

/*
 * Asks Qt for its platform name once and keeps the answer, so the first call must come after the
 * application object is made.
 */
#include "Platform.h"

#include <QGuiApplication>

namespace tinctara {

bool OnWayland() {
    static const bool onWayland = QGuiApplication::platformName().startsWith("wayland");
    return onWayland;
}

} // namespace tinctara

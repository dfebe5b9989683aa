#include "ColourPicker.h"

#include "PortalColourPicker.h"
#include "ScreenPicker.h"
#include "desktop/Platform.h"

#include <QWidget>

namespace tinctara {

ColourPicker *NewColourPicker(QWidget &grabber) {
    // A Wayland client cannot read the screen; the desktop portal picks for it.
    if (OnWayland()) {
        return new PortalColourPicker(QDBusConnection::sessionBus(), &grabber);
    }
    return new ScreenPicker(grabber);
}

} // namespace tinctara

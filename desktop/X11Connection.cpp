#include "X11Connection.h"

#include <QGuiApplication>

namespace tinctara {

xcb_connection_t *X11Connection() {
    // The offscreen platform offers the X11 interface too, without a connection behind it.
    if (QGuiApplication::platformName() != "xcb") {
        return nullptr;
    }
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

} // namespace tinctara

#include "ScreenPicker.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace tinctara {

ScreenPicker::ScreenPicker(QWidget &grabber) : ColourPicker(&grabber), grabber_(&grabber) {}

void ScreenPicker::start() {
    // While the grabber holds both grabs, every press, move and key anywhere comes to it.
    grabber_->installEventFilter(this);
    // Moves without a button held reach a widget only while it tracks the mouse.
    grabber_->setMouseTracking(true);
    grabber_->grabMouse(Qt::CrossCursor);
    grabber_->grabKeyboard();
    emit hovered(colourAt(QCursor::pos()));
}

namespace {

// The pointer in device pixels. Qt hands out positions in whole device-independent pixels,
// which at a scale factor like 1.5 cannot name every device pixel, so under X11 the server is
// asked where the pointer is.
QPoint DevicePointer(QPointF globalPosition, qreal factor) {
    // The offscreen platform offers the X11 interface too, without a connection behind it.
    auto *x11 = QGuiApplication::platformName() == "xcb"
                    ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    if (xcb_connection_t *connection = x11 != nullptr ? x11->connection() : nullptr) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&free)> reply(
            xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr),
            &free);
        if (reply != nullptr) {
            return {reply->root_x, reply->root_y};
        }
    }
    return (globalPosition * factor).toPoint();
}

} // namespace

QColor ScreenPicker::colourAt(QPointF globalPosition) {
    QScreen *screen = QGuiApplication::screenAt(globalPosition.toPoint());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    // A screen's corner has the same coordinates in device and in device-independent pixels.
    const QRect geometry = screen->geometry();
    const qreal factor = screen->devicePixelRatio();
    const QPoint device = DevicePointer(globalPosition, factor) - geometry.topLeft();
    // The grab is given in device-independent pixels; a few of them around the pointer hold its
    // device pixel whichever way the scaling rounds the grab's corner. X refuses a grab that
    // reaches past the screen's edge.
    auto corner = [factor](int at, int extent) {
        return std::clamp(static_cast<int>(std::floor(at / factor)) - 1, 0, extent - 3);
    };
    const int left = corner(device.x(), geometry.width());
    const int top = corner(device.y(), geometry.height());
    const QImage grabbed = screen->grabWindow(0, left, top, 3, 3).toImage();
    if (grabbed.isNull()) {
        return {};
    }
    const int x = std::clamp(device.x() - static_cast<int>(std::lround(left * factor)), 0,
                             grabbed.width() - 1);
    const int y = std::clamp(device.y() - static_cast<int>(std::lround(top * factor)), 0,
                             grabbed.height() - 1);
    return grabbed.pixelColor(x, y).toRgb();
}

bool ScreenPicker::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        emit hovered(colourAt(static_cast<QMouseEvent *>(event)->globalPosition()));
        break;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QColor colour = colourAt(mouse->globalPosition());
            release();
            // A screen that cannot be read leaves everything as it was, as giving up does.
            if (colour.isValid()) {
                emit picked(colour);
            } else {
                emit cancelled();
            }
        } else if (mouse->button() == Qt::RightButton) {
            release();
            emit cancelled();
        }
        break;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            release();
            emit cancelled();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::ShortcutOverride:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    // The pick owns the pointer and the keys until it ends: no click, menu, drag or shortcut.
    event->accept();
    return true;
}

void ScreenPicker::release() {
    grabber_->removeEventFilter(this);
    grabber_->releaseKeyboard();
    grabber_->releaseMouse();
    grabber_->setMouseTracking(false);
    emit hoverEnded();
    deleteLater();
}

} // namespace tinctara

#include "ScreenPicker.h"

#include "ColourEntry.h"
#include "ColourSwatch.h"
#include "Form1.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace tinctara {

ScreenPicker::ScreenPicker(Form1 &window, ColourSwatch &inputSwatch)
    : QObject(&window), window_(&window), swatch_(&inputSwatch) {}

void ScreenPicker::start(Form1 &window, ColourSwatch &inputSwatch) {
    auto *picker = new ScreenPicker(window, inputSwatch);
    // While the swatch holds both grabs, every press, move and key anywhere comes to it.
    inputSwatch.installEventFilter(picker);
    // Moves without a button held reach a widget only while it tracks the mouse.
    inputSwatch.setMouseTracking(true);
    inputSwatch.grabMouse(Qt::CrossCursor);
    inputSwatch.grabKeyboard();
    inputSwatch.preview(colourAt(QCursor::pos()));
}

QColor ScreenPicker::colourAt(QPointF globalPosition) {
    QScreen *screen = QGuiApplication::screenAt(globalPosition.toPoint());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    // At a scale factor above 1 a device-independent pixel covers several device pixels, and
    // only the fractional position tells which of them lies under the pointer. The grab
    // around it is a few device-independent pixels wide, so it holds that device pixel
    // whichever way the scaling rounds its corner.
    const QPointF local = globalPosition - screen->geometry().topLeft();
    const qreal factor = screen->devicePixelRatio();
    // X refuses a grab that reaches past the screen's edge.
    const QSize size = screen->geometry().size();
    const int left = std::clamp(static_cast<int>(std::floor(local.x())) - 1, 0, size.width() - 3);
    const int top = std::clamp(static_cast<int>(std::floor(local.y())) - 1, 0, size.height() - 3);
    const QImage grabbed = screen->grabWindow(0, left, top, 3, 3).toImage();
    if (grabbed.isNull()) {
        return {};
    }
    // The pointer's device position is whole; the small allowance absorbs the division by
    // the factor that the device-independent position went through.
    auto devicePixel = [factor](qreal at, int corner) {
        return static_cast<int>(std::floor(at * factor + 1e-6)) -
               static_cast<int>(std::lround(corner * factor));
    };
    const int x = std::clamp(devicePixel(local.x(), left), 0, grabbed.width() - 1);
    const int y = std::clamp(devicePixel(local.y(), top), 0, grabbed.height() - 1);
    return grabbed.pixelColor(x, y).toRgb();
}

bool ScreenPicker::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        swatch_->preview(colourAt(static_cast<QMouseEvent *>(event)->globalPosition()));
        break;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QColor picked = colourAt(mouse->globalPosition());
            finish();
            if (picked.isValid() && window_ != nullptr) {
                EnterColour(*window_, picked);
            }
        } else if (mouse->button() == Qt::RightButton) {
            finish();
        }
        break;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            finish();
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

void ScreenPicker::finish() {
    if (swatch_ != nullptr) {
        swatch_->removeEventFilter(this);
        swatch_->releaseKeyboard();
        swatch_->releaseMouse();
        swatch_->setMouseTracking(false);
        swatch_->endPreview();
    }
    deleteLater();
}

} // namespace tinctara

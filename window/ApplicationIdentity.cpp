#include "ApplicationIdentity.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <QWidget>

namespace tinctara {
namespace {

// Sending the icons makes the X server and the window manager convert and redraw at once; given
// right after the first paint they delay that paint's reaching the screen by about a millisecond.
constexpr int IconDelayAfterFirstPaintMs = 300;

// Waits for the window's first paint, then for the paint to reach the screen, before the icons.
class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(IconDelayAfterFirstPaintMs, this, [this] {
                UseBuiltInIcon();
                AdoptThemeIcon();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void NameDesktopEntry() {
    QGuiApplication::setDesktopFileName(TINCTARA_APP_ID);
}

void UseBuiltInIcon() {
    QIcon builtIn;
    for (const QString &size : QDir(":/icon").entryList(QDir::Files)) {
        builtIn.addFile(":/icon/" + size);
    }
    QGuiApplication::setWindowIcon(builtIn);
}

void AdoptThemeIcon() {
    const QIcon themed = QIcon::fromTheme(TINCTARA_APP_ID);
    if (!themed.isNull() && !themed.availableSizes().isEmpty()) {
        QGuiApplication::setWindowIcon(themed);
    }
}

void UseIconsAfterFirstPaint(QWidget &window) {
    window.installEventFilter(new FirstPaintWatch(&window));
}

void IdentifyApplication() {
    NameDesktopEntry();
    UseBuiltInIcon();
}

} // namespace tinctara

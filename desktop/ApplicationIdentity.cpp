#include "ApplicationIdentity.h"

#include "FirstPaint.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace tinctara {
namespace {

// Sending the icons makes the X server and the window manager convert and redraw at once; given
// right after the first paint they delay that paint's reaching the screen by about a millisecond.
constexpr int IconDelayAfterFirstPaintMs = 300;

} // namespace

void NameDesktopEntry() {
    QGuiApplication::setDesktopFileName(TINCTARA_APP_ID);
}

void UseBuiltInIcon() {
    QIcon builtIn;
    for (const QString &size : QDir(":/icon").entryList(QDir::Files)) {
        // Read as the PNGs they are: asked to find the format, the reader would load every
        // image plugin installed to ask each one.
        QImageReader reader(":/icon/" + size, "png");
        reader.setAutoDetectImageFormat(false);
        builtIn.addPixmap(QPixmap::fromImage(reader.read()));
    }
    QGuiApplication::setWindowIcon(builtIn);
}

void AdoptThemeIcon() {
    // hicolor, the theme every desktop falls back to, holds the installed icon, which is the
    // picture built in: only another theme can draw it otherwise, and only then is an index read.
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == u"hicolor") {
        return;
    }
    const QIcon themed = QIcon::fromTheme(TINCTARA_APP_ID);
    if (!themed.isNull() && !themed.availableSizes().isEmpty()) {
        QGuiApplication::setWindowIcon(themed);
    }
}

void UseIconsAfterFirstPaint(QWidget &window) {
    // After the paint, once it has reached the screen.
    OnFirstPaint(window, [&window] {
        QTimer::singleShot(IconDelayAfterFirstPaintMs, &window, [] {
            UseBuiltInIcon();
            AdoptThemeIcon();
        });
    });
}

void IdentifyApplication() {
    NameDesktopEntry();
    UseBuiltInIcon();
}

} // namespace tinctara

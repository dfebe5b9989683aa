#include "window/Fonts.h"
#include "window/Form1.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("io.github.tinctara.Tinctara");
    tinctara::InstallFontSubstitutes();
    tinctara::Form1 window;
    window.show();
    return application.exec();
}

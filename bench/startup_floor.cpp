// The least a Qt Widgets program with the window's 25 controls can cost to start: the same
// kinds and counts of widgets, no texts, fonts, handlers or layout pass. startup.sh times it
// beside the real program.
#include "FloorControls.h"

#include <QApplication>

namespace tinctara {
namespace {

// The real window's client size at 96 dpi, so both paint the same area.
constexpr int ClientWidth = 431;
constexpr int ClientHeight = 577;

} // namespace
} // namespace tinctara

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Tinctara startup floor");
    window.resize(tinctara::ClientWidth, tinctara::ClientHeight);
    tinctara::CreateFloorControls(window);
    window.show();
    return application.exec();
}

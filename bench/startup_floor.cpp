// The least a Qt Widgets program with the window's 25 controls can cost to start: the same
// kinds and counts of widgets, no texts, fonts, handlers or layout pass. startup.sh times it
// beside the real program.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

namespace tinctara {
namespace {

// The real window's client size at 96 dpi, so both paint the same area.
constexpr int ClientWidth = 431;
constexpr int ClientHeight = 577;
constexpr int RowHeight = 23;

} // namespace
} // namespace tinctara

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Tinctara startup floor");
    window.resize(tinctara::ClientWidth, tinctara::ClientHeight);
    QList<QWidget *> controls;
    for (int i = 0; i < 4; ++i) {
        controls.append(new QSlider(Qt::Horizontal, &window));
    }
    for (int i = 0; i < 11; ++i) {
        controls.append(new QLineEdit(&window));
    }
    for (int i = 0; i < 7; ++i) {
        controls.append(new QPushButton(&window));
    }
    for (int i = 0; i < 2; ++i) {
        controls.append(new QWidget(&window));
    }
    controls.append(new QCheckBox(&window));
    // One control a row, so that each is visible and painted.
    for (int row = 0; row < controls.size(); ++row) {
        controls[row]->setGeometry(0, row * tinctara::RowHeight, tinctara::ClientWidth,
                                   tinctara::RowHeight);
    }
    window.show();
    return application.exec();
}

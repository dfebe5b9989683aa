#pragma once

// The window's 25 controls as the floor programs make them: the same kinds and counts of
// widgets, one a row so that each is visible and painted, and nothing else.
#include <QCheckBox>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

namespace tinctara {

struct FloorControls {
    QList<QSlider *> sliders;
    QList<QLineEdit *> textBoxes;
    QList<QPushButton *> buttons;
    QList<QWidget *> swatches;
    QCheckBox *checkBox = nullptr;
};

inline FloorControls CreateFloorControls(QWidget &window) {
    FloorControls made;
    for (int i = 0; i < 4; ++i) {
        made.sliders.append(new QSlider(Qt::Horizontal, &window));
    }
    for (int i = 0; i < 11; ++i) {
        made.textBoxes.append(new QLineEdit(&window));
    }
    for (int i = 0; i < 7; ++i) {
        made.buttons.append(new QPushButton(&window));
    }
    for (int i = 0; i < 2; ++i) {
        made.swatches.append(new QWidget(&window));
    }
    made.checkBox = new QCheckBox(&window);
    const QList<QWidget *> rows = window.findChildren<QWidget *>();
    const int rowHeight = window.height() / static_cast<int>(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        rows[row]->setGeometry(0, row * rowHeight, window.width(), rowHeight);
    }
    return made;
}

} // namespace tinctara

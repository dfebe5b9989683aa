/*
 * Holds one row for each vision and hands them the colours, at once while visible and otherwise at
 * the next show. stale_ carries that debt from setColours to showEvent. The window's geometry is
 * restored on construction and saved on every hide.
 */
#include "VisionWindow.h"

#include "VisionRow.h"
#include "VisionTexts.h"
#include "desktop/WindowGeometry.h"

#include <QLabel>
#include <QVBoxLayout>

namespace tinctara {
namespace {

constexpr const char *GeometryKey = "VisionWindow/geometry";

} // namespace

VisionWindow::VisionWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(VisionText(VisionWindowTitle));
    // Closing the main window ends the program also while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName("VisionWindow");
    auto *intro = new QLabel(VisionText(VisionIntroText), this);
    intro->setObjectName("VisionIntro");
    intro->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    // rows_ has eight places, so Visions must not hold more entries than that. The window owns the
    // rows as their parent.
    for (size_t i = 0; i < Visions.size(); ++i) {
        rows_[i] = new VisionRow(Visions[i], this);
        rows_[i]->setObjectName(QStringLiteral("VisionRow%1").arg(i));
        layout->addWidget(rows_[i]);
    }
    layout->addStretch(1);
    RestoreWindowGeometry(*this, GeometryKey);
}

VisionWindow::~VisionWindow() {
    // By the time the base destructor hides the window, this class's hideEvent can no longer be
    // reached, so a window still open is saved here. A hidden one was saved as it hid.
    if (isVisible()) {
        saveGeometryNow();
    }
}

void VisionWindow::present() {
    show();
    raise();
    activateWindow();
}

void VisionWindow::setColours(Rgb input, Rgb output) {
    input_ = input;
    output_ = output;
    stale_ = true;
    if (isVisible()) {
        refresh();
    }
}

void VisionWindow::refresh() {
    for (VisionRow *row : rows_) {
        row->setColours(input_, output_);
    }
    stale_ = false;
}

void VisionWindow::showEvent(QShowEvent *event) {
    // True before the first show even if setColours was never called, so the rows then show white
    // on white.
    if (stale_) {
        refresh();
    }
    QWidget::showEvent(event);
}

void VisionWindow::hideEvent(QHideEvent *event) {
    saveGeometryNow();
    QWidget::hideEvent(event);
}

void VisionWindow::saveGeometryNow() const {
    SaveWindowGeometry(*this, GeometryKey);
}

} // namespace tinctara

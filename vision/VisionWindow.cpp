#include "VisionWindow.h"

#include "VisionRow.h"
#include "VisionTexts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

#include <memory>

namespace tinctara {
namespace {

constexpr const char *GeometryKey = "VisionWindow/geometry";

// main names the application only; QSettings refuses to write without an organisation, so the
// application's name stands for both: ~/.config/tinctara/tinctara.conf.
std::unique_ptr<QSettings> Settings() {
    const QString organisation = QCoreApplication::organizationName().isEmpty()
                                     ? QCoreApplication::applicationName()
                                     : QCoreApplication::organizationName();
    return std::make_unique<QSettings>(organisation, QCoreApplication::applicationName());
}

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
    for (size_t i = 0; i < Visions.size(); ++i) {
        rows_[i] = new VisionRow(Visions[i], this);
        rows_[i]->setObjectName(QStringLiteral("VisionRow%1").arg(i));
        layout->addWidget(rows_[i]);
    }
    layout->addStretch(1);
    restoreGeometry(Settings()->value(GeometryKey).toByteArray());
}

VisionWindow::~VisionWindow() {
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
    Settings()->setValue(GeometryKey, saveGeometry());
}

} // namespace tinctara

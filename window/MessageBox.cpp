#include "MessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace tinctara {

void ShowMessage(QWidget *parent, const QString &text) {
    QMessageBox box(parent);
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    // Some platforms decorate the OK button with an icon; the box shows none at all.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

} // namespace tinctara

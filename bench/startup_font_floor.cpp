// The floor with the job's own fonts: the window's 25 controls carrying what the window shows
// at start-up, the text boxes' texts in the installed Japanese gothic face at 16 points bold,
// the buttons' captions at 10 points, the check box's at 8, the two captions that do not fit
// their controls narrowed as the window shows them, at the window's client size. What the
// program costs above this is its own; startup.sh times both.
#include "FloorControls.h"

#include <QApplication>

namespace tinctara {
namespace {

constexpr int ClientWidth = 429;
constexpr int ClientHeight = 552;

// The stretches the window narrows "&F FFto255/1677" and "WTune Logistic &L" to, with DejaVu
// Sans at 96 dpi, so that the floor shows the fonts and the condensed face the window shows.
constexpr int FFButtonStretch = 95;
constexpr int CheckBoxStretch = 83;

void SetFont(QWidget *control, const QString &family, int pointSize, bool bold,
             int stretch = QFont::AnyStretch) {
    QFont font = control->font();
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    font.setPointSize(pointSize);
    font.setBold(bold);
    if (stretch != QFont::AnyStretch) {
        font.setStretch(stretch);
    }
    control->setFont(font);
}

} // namespace
} // namespace tinctara

int main(int argc, char *argv[]) {
    using namespace tinctara;
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Tinctara startup floor with fonts");
    window.resize(ClientWidth, ClientHeight);
    const FloorControls controls = CreateFloorControls(window);
    const char *const texts[] = {"FFFFFF",
                                 "16777215",
                                 "255",
                                 "255",
                                 "255",
                                 "255",
                                 "255",
                                 "255",
                                 "16777215",
                                 "FFFFFF",
                                 "Comment to Log-Write"};
    for (int i = 0; i < controls.textBoxes.size(); ++i) {
        SetFont(controls.textBoxes[i], "IPAGothic", 16, true);
        controls.textBoxes[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        controls.textBoxes[i]->setText(texts[i]);
    }
    const char *const captions[] = {"&F FFto255/1677", "&1 1677to255",  "&2 255to1677",   "Exit &X",
                                    "Black Tune &B",   "White Tune &W", "Write to Log &R"};
    for (int i = 0; i < controls.buttons.size(); ++i) {
        SetFont(controls.buttons[i], QString(), 10, false,
                i == 0 ? FFButtonStretch : QFont::AnyStretch);
        controls.buttons[i]->setText(captions[i]);
    }
    SetFont(controls.checkBox, QString(), 8, false, CheckBoxStretch);
    controls.checkBox->setText("WTune Logistic &L");
    controls.checkBox->setChecked(true);
    window.show();
    return application.exec();
}

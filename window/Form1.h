#pragma once

// Data flow: a user event reaches one handler through its control's notification. The handler
// reads what it needs from the controls (a text, a slider's position, the check box), hands it
// to the colour model, which changes ColorState, and then copies the changed side back into the
// controls through the refresh routines (InReflexTXT, OutReflexTXT, InReflexSLD,
// InReflexSamplePIC). Only a change of BrightSLD recomputes the output side. When the program
// itself moves a slider or sets the check box, the notification comes back at once, inside the
// setting; SLDLock and CHKLock bracket such settings and the handlers return while they are set.
//
// Where things live: the controls' names, kinds, accessible names, tool tips, tab positions,
// handlers and the buttons that Enter in the input boxes presses in ControlTable.cpp; the layout
// pass and the fonts in Form1Layout.cpp, the grid arithmetic in LayoutGrid.cpp, and a caption's fit
// to its button in CaptionFit.cpp; every caption, message and other text the user reads in Texts.h
// and Texts.cpp. The log path: WriteFileBTN_Click names the two files and hands each to
// SampleLogWriter (samplelog/), which composes the record (SampleLogRecord.cpp), encodes it
// (CodePage.cpp) and appends it (AppendInOneWrite.cpp).
//
// The libraries below the window know nothing of it. picking/ picks a colour from the screen and
// tells how the pick ended by its signals, which the window connects to; exchange/ moves a
// colour through the clipboard and drag and drop and reads the texts that carry it; samples/ is
// the Samples window over the log, which hands a chosen colour back by its signal; vision/ is
// the Vision window, which follows the two colours by the window's coloursChanged; desktop/,
// below all three, holds what they share (the platform check, Qt's X connection, the system's
// error words, the application's identity, the notations and Copy As). The swatch menus
// (SwatchMenu.cpp) hold the contrast line, the copy entries, Copy As and Tune for Contrast; a
// number that reads two ways opens ReadingMenu.cpp.
// Every colour from outside (picked, pasted, dropped, chosen in a number's readings or in the
// Samples window) comes through ColourIntake.cpp, which hands it on as an Rgb; it enters, as a
// colour given on the command line does, as the hex text of InFFTXT followed by BTN_FF_Click.

#include "CaptionFitMemory.h"
#include "model/BrightnessTuning.h"
#include "model/ColorState.h"
#include "samplelog/SampleLogWriter.h"

#include <QColor>
#include <QHash>
#include <QPoint>
#include <QSize>
#include <QSizeF>
#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>
#include <span>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSlider;

namespace tinctara {

class ColourIntake;
class ColourPicker;
class ColourSwatch;
struct ControlPlacement;
struct PickSpot;
class SamplesWindow;
class VisionWindow;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(SampleLogWriter sampleLog = SampleLogWriter(), QWidget *parent = nullptr);
    ~Form1() override;

    const ColorState &colorState() const { return state_; }
    // The input colour, as the command line prints it.
    Rgb inputColour() const { return InputRgb(state_); }

    // The window's outer size (frame and title bar included) in twips.
    QSizeF outerSizeTwips() const;

    // A colour from outside the window (picked, pasted, dropped, given on the command line)
    // takes the path of typed hex text: InFFTXT gets the text and BTN_FF_Click runs.
    void enterHexColour(const QString &hexText);
    // A pick's colour becomes the input colour.
    void takePickedColour(ColourPicker &picker);
    // A pick's colour is copied as RRGGBB when the user asks; the window holds the clipboard for
    // as long as it is open.
    void copyPickedColour(ColourPicker &picker);

    // Opens the Samples window over the sample log (the swatch menu's entry and Ctrl+L), made
    // at the first call; a colour taken from it enters as a pasted one does.
    void openSamples();
    // Opens the Vision window (the swatch menu's entry and Ctrl+E), made at the first call; it
    // follows both colours from then on.
    void openVision();

signals:
    // Either colour changed; the Vision window follows them.
    void coloursChanged(Rgb input, Rgb output);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // A colour dropped on the background or on the input swatch becomes the input colour.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // One row per control (window/ControlTable.cpp): creation, the accessible names, the tool
    // tips, the Enter key and the tab order read it.
    struct ControlRow;
    static std::span<const ControlRow> controlTable();
    void createControls();

    // Load step and handlers.
    void Form_Load();
    // The input sliders' change handlers note the slider in ActiveRGBSLD, then run RGBSLD_Action.
    void InRedSLD_Change();
    void InGreenSLD_Change();
    void InBlueSLD_Change();
    void RGBSLD_Action();
    void BTN_255to1677_Click();
    void BTN_1677to255_Click();
    void BTN_FF_Click();
    void ExitBTN_Click();
    void Form_Click();
    void InCLRPIC_Click();
    void OutCLRPIC_Click();
    void BrightSLD_Change();
    void DarkBTN_Click();
    void BrightBTN_Click();
    void BrightLogCHK_Click();
    void WriteFileBTN_Click();
    // Appends the record of the colours with the comment to both logs, as Write to Log does;
    // each failure's message, also on stderr, and none when both were written.
    QStringList appendToLogs(const ColorState &colours, const std::string &comment);
    // A sample picked from the screen: it becomes the input colour as a pick does, and its
    // record, with the output the slider and mode give it and where it was taken in the comment,
    // goes to both logs. The failures' messages, which the caller shows once the pick has ended.
    QStringList logSample(Rgb colour, const PickSpot &spot);
    // The brief note at Write to Log that both records were written, or none after a failure.
    void showWrittenNote(bool written);
    // What the brightness formulas read from the slider and the check box.
    BrightReading brightReading() const;
    // Sets BrightSLD to the position, and works the output out also where it already stands.
    void moveBrightSLD(int position);
    // A colour from outside as its hex text.
    void enterColour(Rgb colour);
    // The steps every convert button runs after its conversion.
    void refreshInputSide();

    // Refresh routines: state into controls.
    void InReflexTXT();
    void OutReflexTXT();
    void InReflexSLD();
    void InReflexSamplePIC();

    // Layout pass and fonts.
    void TXTBTNFontInitialise();
    void ComponentNewMapping();
    void FontTune(double outerHeight);
    void subComponentNewMapping();
    void placeControl(QWidget *control, const ControlPlacement &placement);
    // Narrows the captions too wide for their controls (window/CaptionFit.h).
    void fitCaptions();
    void resetCheckBox();
    void resetComment();
    void resetTabOrder();
    void setBaseFont(QWidget *control, int pointSize, bool bold, const QString &family = {});
    // 16 points bold in the text boxes' face.
    void setTextBoxBaseFont(QWidget *textBox);

    // The swatch menu: its picking and pasting go to the intake, a pasted number's readings
    // open at the swatch pasted from.
    void openSwatchMenu(const ColourSwatch &swatch, QPoint globalPosition, bool fromKeyboard);
    // The swatch menu's tuning: moves BrightSLD, in the window's tuning mode, to the position
    // nearest its own whose output reaches the target contrast against the input, or says
    // that none does.
    void tuneForContrast(double target);
    // Both swatches state the contrast of the input and output colours.
    void refreshContrast();

    QList<QWidget *> controls() const;
    // In the order of InputSlider.
    std::array<QSlider *, 3> inputSliders() const;
    bool takesDropAt(QPoint position) const;
    void setOuterSizeTwips(QSizeF twips);
    QSize toPixels(QSizeF twips) const;

    ColorState state_;
    SampleLogWriter sampleLog_;
    CaptionFitMemory captionFits_;
    // Takes every colour from outside: picked, pasted, dropped, chosen in a number's readings or
    // in the Samples window.
    ColourIntake *intake_ = nullptr;
    // Each text box's and button's font size before rounding, the base of the next rescaling.
    QHash<const QWidget *, double> unroundedFontSize_;
    // The outer size the program last asked for, and the pixels it came to: while the window
    // keeps those pixels its outer size reads back exactly, without pixel rounding.
    QSizeF requestedOuterTwips_;
    QSize requestedOuterPixels_;
    bool frameCorrectionPending_ = true;
    // Measuring the captions loads the buttons' fonts, which the window's map does not need: the
    // load step leaves them to the first expose, which fits them before the first paint.
    bool captionsWaitForExpose_ = true;
    // A control passes on the presses and releases it has no use for; only a press that began
    // where no control lies makes the release a click on the background.
    bool pressBeganOnBackground_ = false;
    // A top-level window of its own, not a child: the window holds its 25 controls only.
    std::unique_ptr<SamplesWindow> samples_;
    std::unique_ptr<VisionWindow> vision_;
    // Whether Tune for Contrast holds its targets for every vision.
    bool tuneForEveryVision_ = false;

    QSlider *InRedSLD;
    QSlider *InGreenSLD;
    QSlider *InBlueSLD;
    QLineEdit *InFFTXT;
    QPushButton *BTN_FF;
    QLineEdit *In1677TXT;
    QPushButton *BTN_1677to255;
    QLineEdit *InRedTXT;
    QLineEdit *InGreenTXT;
    QLineEdit *InBlueTXT;
    QPushButton *BTN_255to1677;
    ColourSwatch *InCLRPIC;
    ColourSwatch *OutCLRPIC;
    QLineEdit *OutRedTXT;
    QLineEdit *OutGreenTXT;
    QLineEdit *OutBlueTXT;
    QLineEdit *Out1677TXT;
    QLineEdit *OutFFTXT;
    QPushButton *DarkBTN;
    QPushButton *BrightBTN;
    QSlider *BrightSLD;
    QCheckBox *BrightLogCHK;
    QLineEdit *CommentTXT;
    QPushButton *WriteFileBTN;
    QPushButton *ExitBTN;
};

} // namespace tinctara

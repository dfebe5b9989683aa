#include "Form1.h"

#include "ColourIntake.h"
#include "ColourSwatch.h"
#include "ControlTable.h"
#include "FrameStyle.h"
#include "HelpWindow.h"
#include "MessageBox.h"
#include "SwatchMenu.h"
#include "Texts.h"
#include "desktop/DesktopTexts.h"
#include "desktop/ResultTelling.h"
#include "model/BrightnessTuning.h"
#include "model/ColourForms.h"
#include "model/Contrast.h"
#include "model/ContrastTuning.h"
#include "model/DecimalConversion.h"
#include "model/HexText.h"
#include "model/InputNotations.h"
#include "model/NumberText.h"
#include "picking/ColourPicker.h"
#include "samplelog/SampleComment.h"
#include "samples/SamplesWindow.h"
#include "vision/VisionTexts.h"
#include "vision/VisionWindow.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QShortcutEvent>
#include <QSlider>
#include <QToolTip>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace tinctara {
namespace {

constexpr double StartupOuterWidth = 6460;
constexpr double StartupOuterHeight = 8660;
// How long the note that the log was written stays at Write to Log.
constexpr int WrittenNoteMs = 4000;

// The component each input slider sets, in the order of InputSlider.
constexpr int16_t ColorState::*InputComponents[] = {&ColorState::InRed, &ColorState::InGreen,
                                                    &ColorState::InBlue};

// The notification a control of each kind runs its handler on.
auto NotificationOf(const QSlider *) {
    return &QSlider::valueChanged;
}
auto NotificationOf(const QPushButton *) {
    return &QPushButton::clicked;
}
auto NotificationOf(const ColourSwatch *) {
    return &ColourSwatch::clicked;
}
// toggled comes after the new state, for the user and for the program alike.
auto NotificationOf(const QCheckBox *) {
    return &QCheckBox::toggled;
}

} // namespace

Form1::Form1(SampleLogWriter sampleLog, QWidget *parent)
    : QWidget(parent), sampleLog_(std::move(sampleLog)) {
    // Made in the body: a child's arrival reaches Form1::event, which reads the members.
    intake_ = new ColourIntake(
        *this, [this](Rgb colour, const PickSpot &spot) { return logSample(colour, spot); });
    createControls();
    Form_Load();
    // Every colour from outside takes the path of typed hex text.
    connect(intake_, &ColourIntake::arrived, this, [this](Rgb colour) {
        enterColour(colour);
        TellResult(InCLRPIC, InputColourToldText(InputRgb(state_)));
    });
    // No access key of the window's captions is Ctrl+L; a shortcut of its own leaves them all.
    auto *samplesKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    samplesKey->setContext(Qt::WindowShortcut);
    connect(samplesKey, &QShortcut::activated, this, &Form1::openSamples);
    // Nor Ctrl+E, which no text box takes either.
    auto *visionKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this);
    visionKey->setContext(Qt::WindowShortcut);
    connect(visionKey, &QShortcut::activated, this, &Form1::openVision);
    AddHelpKey(*this);
}

Form1::~Form1() = default;

void Form1::createControls() {
    for (const ControlRow &row : controlTable()) {
        std::visit(
            [this, &row](auto member) {
                auto *control = new std::remove_reference_t<decltype(*(this->*member))>(this);
                this->*member = control;
                control->setObjectName(row.name);
                control->setAccessibleName(WindowText(row.accessibleName));
                // A swatch adds the contrast line to its tooltip whenever the colours change.
                if constexpr (std::is_same_v<decltype(control), ColourSwatch *>) {
                    control->setUsage(WindowText(row.toolTip));
                } else {
                    control->setToolTip(WindowText(row.toolTip));
                }
                if constexpr (requires { NotificationOf(control); }) {
                    if (row.handler != nullptr) {
                        connect(control, NotificationOf(control), this, row.handler);
                    }
                }
            },
            row.member);
    }
    // Return or Enter in an input box presses the button that takes its text, as a user expects;
    // the window is no dialog, so no default button takes the key as well.
    for (const ControlRow &row : controlTable()) {
        if (row.enterPresses != nullptr) {
            connect(this->*std::get<QLineEdit * Form1::*>(row.member), &QLineEdit::returnPressed,
                    this->*row.enterPresses, &QPushButton::click);
        }
    }
    for (QSlider *slider : findChildren<QSlider *>()) {
        slider->setOrientation(Qt::Horizontal);
        // Report a drag only where it ends, as the handlers expect.
        slider->setTracking(false);
    }
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        button->installEventFilter(this);
    }
    for (QLineEdit *textBox : findChildren<QLineEdit *>()) {
        // Nothing limits a text; the toolkit's default maximum would cut a paste silently.
        textBox->setMaxLength(std::numeric_limits<int>::max());
        // The font the load step gives them, from the start: the output boxes take their first
        // texts before it does, and would lay them out in the default face first.
        setTextBoxBaseFont(textBox);
    }
    for (ColourSwatch *swatch : {InCLRPIC, OutCLRPIC}) {
        connect(swatch, &ColourSwatch::menuRequested, this,
                [this, swatch](QPoint at, bool fromKeyboard) {
                    openSwatchMenu(*swatch, at, fromKeyboard);
                });
        connect(swatch, &ColourSwatch::colourChanged, this, &Form1::refreshContrast);
    }
    setAcceptDrops(true);
    UseFrameStyle(*this);
}

void Form1::Form_Load() {
    SetStartupColours(state_);
    setOuterSizeTwips({StartupOuterWidth, StartupOuterHeight});
    state_.LastFormHeight = static_cast<int32_t>(std::floor(outerSizeTwips().height() + 0.5));
    setWindowTitle(WindowCaption());
    {
        const QScopedValueRollback lock(state_.CHKLock, true);
        QFont checkBoxFont = BrightLogCHK->font();
        checkBoxFont.setPointSize(8);
        BrightLogCHK->setFont(checkBoxFont);
    }
    BrightSLD->setPageStep(BrightSLDLargeStep);
    BrightSLD->setMinimum(BrightSLDMinimum);
    BrightSLD->setMaximum(BrightSLDMaximum);
    BrightSLD->setValue(LogisticNeutralPosition(BrightSLD->maximum()));
    TXTBTNFontInitialise();
    ComponentNewMapping();
    ActUnder255toNotations(state_);
    InReflexTXT();
    OutReflexTXT();
    InReflexSLD();
    InReflexSamplePIC();
}

std::array<QSlider *, 3> Form1::inputSliders() const {
    return {InRedSLD, InGreenSLD, InBlueSLD};
}

// Noted also while SLDLock is set: the slider moved last is the active one.
void Form1::InRedSLD_Change() {
    state_.ActiveRGBSLD = InputSlider::Red;
    RGBSLD_Action();
}

void Form1::InGreenSLD_Change() {
    state_.ActiveRGBSLD = InputSlider::Green;
    RGBSLD_Action();
}

void Form1::InBlueSLD_Change() {
    state_.ActiveRGBSLD = InputSlider::Blue;
    RGBSLD_Action();
}

void Form1::RGBSLD_Action() {
    if (state_.SLDLock) {
        return;
    }
    const auto which = static_cast<std::size_t>(state_.ActiveRGBSLD);
    state_.*InputComponents[which] = static_cast<int16_t>(inputSliders()[which]->value());
    ActUnder255toNotations(state_);
    InReflexTXT();
    InReflexSamplePIC();
}

void Form1::BTN_255to1677_Click() {
    state_.InRed = static_cast<int16_t>(TrimInt255(InRedTXT->text().toStdU32String()));
    state_.InGreen = static_cast<int16_t>(TrimInt255(InGreenTXT->text().toStdU32String()));
    state_.InBlue = static_cast<int16_t>(TrimInt255(InBlueTXT->text().toStdU32String()));
    refreshInputSide();
}

void Form1::BTN_1677to255_Click() {
    Act1677to255(state_, In1677TXT->text().toStdU32String());
    refreshInputSide();
}

void Form1::BTN_FF_Click() {
    const HexRefusal refusal = ActFFto255(state_, InFFTXT->text().toStdU32String());
    if (refusal != HexRefusal::None) {
        ShowMessage(this, HexRefusalText(refusal));
    }
    refreshInputSide();
}

void Form1::enterHexColour(const QString &hexText) {
    InFFTXT->setText(hexText);
    BTN_FF_Click();
}

void Form1::enterColour(Rgb colour) {
    enterHexColour(QString::fromStdString(WriteColour(ColourForm::Hex, colour)));
}

void Form1::openSwatchMenu(const ColourSwatch &swatch, QPoint globalPosition, bool fromKeyboard) {
    OpenSwatchMenu(*this, swatch.accessibleName(), swatch.colour(), swatch.contrastLine(),
                   {[this] { intake_->pickFromScreen(*InCLRPIC); },
                    [this, &swatch] { intake_->paste(swatch.mapToGlobal(swatch.rect().center())); },
                    [this](double target) { tuneForContrast(target); }, [this] { openSamples(); },
                    [this] { openVision(); }, tuneForEveryVision_,
                    [this](bool every) { tuneForEveryVision_ = every; }},
                   globalPosition, fromKeyboard);
}

void Form1::tuneForContrast(double target) {
    const ContrastTuning tuning =
        TuneForContrast(state_, brightReading(), target,
                        tuneForEveryVision_ ? TuningEyes::Every : TuningEyes::Normal);
    if (tuning.position) {
        moveBrightSLD(*tuning.position);
        TellResult(OutCLRPIC, TunedToldText(ContrastRatio(InputRgb(state_), OutputRgb(state_))));
    } else if (tuneForEveryVision_) {
        ShowMessage(this, EveryVisionOutOfReachText(target, state_.BrightMode,
                                                    VisionName(tuning.failingVision),
                                                    tuning.bestRatio, tuning.otherModeReaches));
    } else {
        ShowMessage(this, ContrastOutOfReachText(target, state_.BrightMode, tuning.bestRatio,
                                                 tuning.otherModeReaches));
    }
}

void Form1::refreshContrast() {
    const QString line = ContrastText(ContrastRatio(InputRgb(state_), OutputRgb(state_)));
    InCLRPIC->setContrastLine(line);
    OutCLRPIC->setContrastLine(line);
    emit coloursChanged(InputRgb(state_), OutputRgb(state_));
}

void Form1::openVision() {
    if (!vision_) {
        vision_ = std::make_unique<VisionWindow>();
        UseFrameStyle(*vision_);
        vision_->setColours(InputRgb(state_), OutputRgb(state_));
        connect(this, &Form1::coloursChanged, vision_.get(), &VisionWindow::setColours);
    }
    vision_->present();
}

void Form1::openSamples() {
    if (!samples_) {
        samples_ = std::make_unique<SamplesWindow>();
        UseFrameStyle(*samples_);
        intake_->takeChosen(*samples_);
        AddHelpKey(*samples_);
    }
    samples_->present();
}

void Form1::takePickedColour(ColourPicker &picker) {
    intake_->takePick(picker);
}

void Form1::copyPickedColour(ColourPicker &picker) {
    intake_->copyPick(picker);
}

void Form1::refreshInputSide() {
    ActUnder255toNotations(state_);
    InReflexTXT();
    InReflexSLD();
    InReflexSamplePIC();
}

void Form1::ExitBTN_Click() {
    close();
}

void Form1::Form_Click() {
    ComponentNewMapping();
}

void Form1::InCLRPIC_Click() {
    ComponentNewMapping();
}

void Form1::OutCLRPIC_Click() {
    ComponentNewMapping();
}

void Form1::BrightSLD_Change() {
    if (state_.SLDLock) {
        return;
    }
    BrightCalcAndTransRate(state_, brightReading());
    OutReflexTXT();
}

BrightReading Form1::brightReading() const {
    return {BrightSLD->value(), BrightSLD->maximum(), BrightLogCHK->isChecked()};
}

void Form1::moveBrightSLD(int position) {
    // Setting the position the slider already has would not notify.
    if (BrightSLD->value() == position) {
        BrightSLD_Change();
    } else {
        BrightSLD->setValue(position);
    }
}

void Form1::DarkBTN_Click() {
    state_.BrightMode = false;
    BrightSLD->setValue(BrightSLD->maximum());
    BrightSLD->setFocus();
}

void Form1::BrightBTN_Click() {
    state_.BrightMode = true;
    // Stops at the logistic neutral position, where the output equals the input; going on to 0
    // would turn every component below 255 black. The output is recalculated also when the
    // slider already stands there.
    if (BrightLogCHK->isChecked()) {
        moveBrightSLD(LogisticNeutralPosition(BrightSLD->maximum()));
    }
    BrightSLD->setFocus();
}

void Form1::BrightLogCHK_Click() {
    if (state_.CHKLock) {
        return;
    }
    BrightSLD->setFocus();
    BrightBTN_Click();
}

void Form1::WriteFileBTN_Click() {
    // Both records hold the colours of the press: a colour from outside may still arrive while
    // a failure message is up.
    const ColorState pressed = state_;
    showWrittenNote(false);
    const QStringList failures = appendToLogs(pressed, CommentTXT->text().toStdString());
    for (const QString &message : failures) {
        ShowMessage(this, message);
    }
    showWrittenNote(failures.isEmpty());
}

QStringList Form1::appendToLogs(const ColorState &colours, const std::string &comment) {
    QStringList failures;
    for (const char *fileName : {"ColorSMP.TXT", SamplesLogName}) {
        if (const std::optional<SampleLogFailure> failure =
                sampleLog_.AppendFile(colours, comment, fileName)) {
            failures.append(SampleLogFailureText(*failure));
            // A user who started the program from a terminal sees it there as well.
            std::fprintf(stderr, "%s\n", TerminalLine(failures.back()).toUtf8().constData());
        }
    }
    return failures;
}

QStringList Form1::logSample(Rgb colour, const PickSpot &spot) {
    enterColour(colour);
    ColorState sample = state_;
    BrightCalcAndTransRate(sample, brightReading());
    return appendToLogs(sample, SampleComment(CommentTXT->text().toStdString(),
                                              {spot.at.x(), spot.at.y(), spot.monitor, spot.side}));
}

void Form1::showWrittenNote(bool written) {
    // The note stands at the button for a moment, and a screen reader hears it where the user is.
    const QString note = WindowText(WrittenToLogNote);
    if (written) {
        TellResult(WriteFileBTN, note);
        QToolTip::showText(WriteFileBTN->mapToGlobal(QPoint(0, WriteFileBTN->height())), note,
                           WriteFileBTN, {}, WrittenNoteMs);
    } else {
        WithdrawResult();
        QToolTip::hideText();
    }
}

void Form1::InReflexTXT() {
    InRedTXT->setText(QString::fromUtf8(ComponentText(state_.InRed)));
    InGreenTXT->setText(QString::fromUtf8(ComponentText(state_.InGreen)));
    InBlueTXT->setText(QString::fromUtf8(ComponentText(state_.InBlue)));
    In1677TXT->setText(QString::fromUtf8(ValueText(state_.In1677)));
    InFFTXT->setText(QString::fromUtf8(state_.InFFstr));
}

void Form1::OutReflexTXT() {
    OutBlueTXT->setText(QString::fromUtf8(ComponentText(state_.OutBlue)));
    OutGreenTXT->setText(QString::fromUtf8(ComponentText(state_.OutGreen)));
    OutRedTXT->setText(QString::fromUtf8(ComponentText(state_.OutRed)));
    OutCLRPIC->setColour(state_.Out1677);
    Out1677TXT->setText(QString::fromUtf8(ValueText(state_.Out1677)));
    OutFFTXT->setText(QString::fromUtf8(state_.OutFFstr));
    // A screen reader hears the colour each step makes rather than the slider's bare number.
    BrightSLD->setAccessibleDescription(OutputColourToldText(OutputRgb(state_)));
}

void Form1::InReflexSLD() {
    const QScopedValueRollback lock(state_.SLDLock, true);
    const auto sliders = inputSliders();
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        sliders[i]->setValue(state_.*InputComponents[i]);
    }
}

void Form1::InReflexSamplePIC() {
    InCLRPIC->setColour(state_.In1677);
}

bool Form1::eventFilter(QObject *watched, QEvent *event) {
    // Seen before the window handles its first expose, so that the first paint shows them fitted.
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        captionsWaitForExpose_ = false;
        fitCaptions();
    }
    // The toolkit answers an access key with an animated click and drops the presses that come
    // while it lasts; each press clicks at once instead. An ambiguous key is left to the toolkit.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
        if (auto *button = qobject_cast<QAbstractButton *>(watched)) {
            button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::mousePressEvent(QMouseEvent *event) {
    pressBeganOnBackground_ =
        event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr;
}

void Form1::mouseReleaseEvent(QMouseEvent *event) {
    const bool backgroundClick = pressBeganOnBackground_ && event->button() == Qt::LeftButton &&
                                 rect().contains(event->position().toPoint());
    pressBeganOnBackground_ = false;
    if (backgroundClick) {
        Form_Click();
    }
}

bool Form1::takesDropAt(QPoint position) const {
    const QWidget *under = childAt(position);
    return under == nullptr || under == InCLRPIC;
}

void Form1::dragEnterEvent(QDragEnterEvent *event) {
    dragMoveEvent(event);
}

void Form1::dragMoveEvent(QDragMoveEvent *event) {
    // Any data is taken where a drop belongs, so that a drop of something else gets its message.
    if (takesDropAt(event->position().toPoint())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void Form1::dropEvent(QDropEvent *event) {
    if (!takesDropAt(event->position().toPoint())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    intake_->takeDrop(*event, mapToGlobal(event->position().toPoint()));
}

} // namespace tinctara

// The layout pass, the font set-up and the window's size in twips.
#include "Form1.h"

#include "CaptionFit.h"
#include "ColourSwatch.h"
#include "ControlTable.h"
#include "Fonts.h"
#include "LayoutGrid.h"
#include "Texts.h"
#include "desktop/Platform.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QWindow>

#include <cmath>

namespace tinctara {
namespace {

constexpr double TwipsPerInch = 1440;

bool Has(const QWidget *control, const char *fragment) {
    return control->objectName().contains(QLatin1String(fragment));
}

// The pass runs on every background click; setting what is already set would only repaint.
void SetPointSize(QWidget *control, int size) {
    QFont font = control->font();
    if (font.pointSize() != size) {
        font.setPointSize(size);
        control->setFont(font);
    }
}

void SetFamily(QWidget *control, const QString &family) {
    QFont font = control->font();
    if (font.family() != family) {
        font.setFamily(family);
        control->setFont(font);
    }
}

void SetAlignment(QLineEdit *textBox, TextAlignment alignment) {
    const Qt::Alignment wanted =
        alignment == TextAlignment::Right     ? Qt::AlignRight | Qt::AlignVCenter
        : alignment == TextAlignment::Centred ? Qt::AlignHCenter | Qt::AlignVCenter
                                              : textBox->alignment();
    if (textBox->alignment() != wanted) {
        textBox->setAlignment(wanted);
    }
}

} // namespace

QList<QWidget *> Form1::controls() const {
    return findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

QSize Form1::toPixels(QSizeF twips) const {
    return QSize(static_cast<int>(std::lround(twips.width() * logicalDpiX() / TwipsPerInch)),
                 static_cast<int>(std::lround(twips.height() * logicalDpiY() / TwipsPerInch)));
}

QSizeF Form1::outerSizeTwips() const {
    const QSize pixels = frameGeometry().size();
    if (pixels == requestedOuterPixels_) {
        return requestedOuterTwips_;
    }
    return QSizeF(pixels.width() * TwipsPerInch / logicalDpiX(),
                  pixels.height() * TwipsPerInch / logicalDpiY());
}

void Form1::setOuterSizeTwips(QSizeF twips) {
    requestedOuterTwips_ = twips;
    requestedOuterPixels_ = toPixels(twips);
    // Until the platform has framed the window the frame is unknown and counts as nothing.
    const QSize frame = frameGeometry().size() - size();
    resize(requestedOuterPixels_ - frame);
}

bool Form1::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    // The window's own handle exists from its first showing: its first expose fits the captions.
    if (event->type() == QEvent::Show && captionsWaitForExpose_ && windowHandle() != nullptr) {
        windowHandle()->installEventFilter(this);
    }
    // The frame becomes known once the window manager has framed the window, at the latest by
    // the first move after showing: then the client size is corrected to give the outer size.
    // On Wayland the window has no position and no move follows; Qt's own decoration, where
    // it draws one, gives the frame once the window is shown.
    if (frameCorrectionPending_ && windowHandle() != nullptr &&
        (event->type() == QEvent::Move || (OnWayland() && isVisible()))) {
        const QMargins frame = windowHandle()->frameMargins();
        if (!frame.isNull()) {
            frameCorrectionPending_ = false;
            resize(requestedOuterPixels_ -
                   QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
        }
    }
    return handled;
}

void Form1::setBaseFont(QWidget *control, int pointSize, bool bold, const QString &family) {
    QFont font = control->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    control->setFont(font);
    unroundedFontSize_[control] = pointSize;
}

void Form1::setTextBoxBaseFont(QWidget *textBox) {
    // Already with the face the layout pass gives them: otherwise each text box would lay out its
    // text in the default face's bold first, a font loaded for nothing.
    setBaseFont(textBox, 16, true, TextBoxFamily());
}

void Form1::TXTBTNFontInitialise() {
    for (QWidget *control : controls()) {
        if (Has(control, "TXT")) {
            setTextBoxBaseFont(control);
        }
        if (Has(control, "BTN")) {
            setBaseFont(control, 10, false);
        }
        auto *slider = qobject_cast<QSlider *>(control);
        if (slider != nullptr && Has(control, "In") && Has(control, "SLD")) {
            const QScopedValueRollback lock(state_.SLDLock, true);
            slider->setPageStep(1);
            slider->setMinimum(0);
            slider->setMaximum(255);
            slider->setValue(slider->maximum());
        }
    }
}

void Form1::ComponentNewMapping() {
    const QSizeF outer = outerSizeTwips();
    const GridUnits units = UnitsForOuterSize(outer.width(), outer.height());
    state_.UnitWidth = units.UnitWidth;
    state_.UnitHeight = units.UnitHeight;
    FontTune(outer.height());
    subComponentNewMapping();
    state_.LastFormHeight = static_cast<int32_t>(std::floor(outer.height() + 0.5));
}

void Form1::FontTune(double outerHeight) {
    const double ratio = state_.LastFormHeight > 0 ? outerHeight / state_.LastFormHeight : 1.0;
    for (QWidget *control : controls()) {
        if (Has(control, "TXT") || Has(control, "BTN")) {
            const double size = unroundedFontSize_.value(control, control->font().pointSizeF());
            unroundedFontSize_[control] = size * ratio;
            SetPointSize(control, ShownPointSize(size * ratio));
        }
    }
}

void Form1::subComponentNewMapping() {
    const QList<QWidget *> all = controls();
    std::vector<std::string> names;
    for (const QWidget *control : all) {
        names.push_back(control->objectName().toStdString());
    }
    const auto placements = PlaceControls(names, {state_.UnitWidth, state_.UnitHeight});
    // Nothing the program sets from here on may run a handler.
    const QScopedValueRollback sliderLock(state_.SLDLock, true);
    const QScopedValueRollback checkBoxLock(state_.CHKLock, true);
    for (QWidget *control : all) {
        placeControl(control, placements.at(control->objectName().toStdString()));
    }
    resetCheckBox();
    resetComment();
    InCLRPIC->setColour(state_.In1677);
    OutCLRPIC->setColour(state_.Out1677);
    resetTabOrder();
    if (!captionsWaitForExpose_) {
        fitCaptions();
    }
}

void Form1::fitCaptions() {
    for (auto *button : findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        FitCaptionToWidth(button, captionFits_);
    }
}

void Form1::placeControl(QWidget *control, const ControlPlacement &placement) {
    const QSize topLeft = toPixels(QSizeF(placement.left, placement.top));
    control->setGeometry(QRect(QPoint(topLeft.width(), topLeft.height()),
                               toPixels(QSizeF(placement.width, placement.height))));
    if (placement.textBoxFace) {
        SetFamily(control, TextBoxFamily());
    }
    if (auto *textBox = qobject_cast<QLineEdit *>(control)) {
        SetAlignment(textBox, placement.alignment);
    }
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        const QString caption = QString::fromStdString(placement.caption);
        if (!caption.isEmpty() && button->text() != caption) {
            button->setText(caption);
        }
    }
}

void Form1::resetCheckBox() {
    BrightLogCHK->setChecked(true);
}

void Form1::resetComment() {
    CommentTXT->setText(DefaultComment);
}

void Form1::resetTabOrder() {
    std::vector<QWidget *> inTabOrder(controlTable().size());
    for (const ControlRow &row : controlTable()) {
        inTabOrder[row.tabPosition] =
            std::visit([this](auto member) -> QWidget * { return this->*member; }, row.member);
    }
    for (std::size_t i = 1; i < inTabOrder.size(); ++i) {
        setTabOrder(inTabOrder[i - 1], inTabOrder[i]);
    }
}

} // namespace tinctara

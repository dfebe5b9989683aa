#include "WindowGestures.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>

namespace tinctara::test {

void PasteInto(QLineEdit *box, const QString &text, bool replacing) {
    QGuiApplication::clipboard()->setText(text);
    if (replacing) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    }
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

QString WithNulAt(const char16_t *text, qsizetype nulAt) {
    QString withNul = QString::fromUtf16(text);
    if (nulAt >= 0) {
        withNul.insert(nulAt, QChar(u'\0'));
    }
    return withNul;
}

namespace {

QStyleOptionSlider SliderOption(const QSlider *slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_All;
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = slider->invertedAppearance();
    return option;
}

} // namespace

QRect SliderThumb(const QSlider *slider) {
    const QStyleOptionSlider option = SliderOption(slider);
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                           slider);
}

std::optional<QPoint> InactiveSpot(const QWidget *control) {
    if (const auto *slider = qobject_cast<const QSlider *>(control)) {
        // Down a column in the half without the thumb, for a point above or below the groove.
        const QStyleOptionSlider option = SliderOption(slider);
        const int width = slider->width();
        const int x = SliderThumb(slider).center().x() < width / 2 ? width * 3 / 4 : width / 4;
        for (int y = 0; y < slider->height(); ++y) {
            const QPoint point(x, y);
            if (slider->style()->hitTestComplexControl(QStyle::CC_Slider, &option, point, slider) ==
                QStyle::SC_None) {
                return point;
            }
        }
    } else if (const auto *box = qobject_cast<const QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect clickable =
            box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
        // Right of the text, or failing that above or below it.
        for (const QPoint point :
             {QPoint(box->width() - 2, box->height() / 2), QPoint(box->width() / 2, 1),
              QPoint(box->width() / 2, box->height() - 2)}) {
            if (box->rect().contains(point) && !clickable.contains(point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

void RealClick(QWidget *target, QPoint at) {
    QWidget *window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      target->mapTo(window, at));
}

std::optional<QPoint> BackgroundPoint(const QWidget &window) {
    const int width = window.width();
    const int height = window.height();
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    // The grid leaves the bottom rows and a right margin empty: look there first.
    constexpr int Samples = 8;
    for (int j = Samples; j >= 0; --j) {
        for (int i = Samples; i >= 0; --i) {
            const QPoint point(i * (width - 1) / Samples, j * (height - 1) / Samples);
            if (window.childAt(point) == nullptr) {
                return point;
            }
        }
    }
    return std::nullopt;
}

namespace {

bool ResizeAndClickBackground(QWidget &window, QSize size) {
    window.resize(size);
    const std::optional<QPoint> free = BackgroundPoint(window);
    if (!free) {
        return false;
    }
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, *free);
    return true;
}

} // namespace

bool ResizeAndLayOut(QWidget &window, QSize clientSize) {
    // What grows grows at once: the new area is free.
    const QSize grown = window.size().expandedTo(clientSize);
    if (grown != window.size() && !ResizeAndClickBackground(window, grown)) {
        return false;
    }
    // The rows below the grid stay free across the whole width while the height shrinks by
    // less than they take, and the row unit does not depend on the width.
    while (window.height() > clientSize.height()) {
        const int now = window.height();
        const int step = std::max(clientSize.height(), now * 93 / 100);
        if (!ResizeAndClickBackground(window, {window.width(), step}) &&
            !ResizeAndClickBackground(window, {window.width(), now - 1})) {
            return false;
        }
        if (window.height() == now) {
            return false; // the platform keeps the window from that size
        }
    }
    return ResizeAndClickBackground(window, clientSize) && window.size() == clientSize;
}

} // namespace tinctara::test

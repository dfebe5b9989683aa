/*
 * Turns a pair of colours into one painted row for one vision. setColours simulates the pair and
 * stores the colours seen, the ratio text and the levels text, so paintEvent only draws stored
 * results. Column widths depend on font and texts, not on the colours: columns() measures them
 * once, sizeHint and paintEvent share that cache, and changeEvent drops it.
 */
#include "VisionRow.h"

#include "VisionTexts.h"
#include "model/Contrast.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace tinctara {
namespace {

// WCAG counts text of 18 points and more as large.
constexpr double LargeTextPoints = 18;

QColor ColourOf(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

} // namespace

VisionRow::VisionRow(Vision vision, QWidget *parent)
    : QWidget(parent), vision_(vision), name_(VisionName(vision)) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(name_);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The ratio is taken between the colours as seen, not as given, so one pair can get different
// levels from row to row.
void VisionRow::setColours(Rgb input, Rgb output) {
    inputSeen_ = SimulateVision(vision_, input);
    outputSeen_ = SimulateVision(vision_, output);
    const double ratio = ContrastRatio(inputSeen_, outputSeen_);
    ratio_ = QString::fromStdString(ContrastRatioText(ratio));
    levels_ = PassedLevelsText(PassedLevels(ratio));
    setAccessibleDescription(VisionRowDescription(vision_, ratio));
    update();
}

QFont VisionRow::largeFont() const {
    QFont large = font();
    // A font sized in pixels reports -1 points and gets 18 here; a 10-point font gets 18 too,
    // while a 24-point one stays at 24.
    large.setPointSizeF(std::max(LargeTextPoints, large.pointSizeF()));
    return large;
}

const VisionRow::Columns &VisionRow::columns() const {
    if (columns_) {
        return *columns_;
    }
    const QFontMetrics metrics = fontMetrics();
    const QFontMetrics large(largeFont());
    Columns c{};
    c.padding = metrics.height() / 2;
    // The widest of all the names, not this row's own, lets the columns line up between rows of
    // the same font.
    for (const Vision vision : Visions) {
        c.name = std::max(c.name, metrics.horizontalAdvance(VisionName(vision)));
    }
    c.height = large.height() + 2 * c.padding;
    c.swatch = c.height;
    c.sample = metrics.horizontalAdvance(VisionText(BodyTextSample)) +
               large.horizontalAdvance(VisionText(LargeTextSample)) + 3 * c.padding;
    // 21:1, black on white, is the highest contrast WCAG's formula gives, so it stands for the
    // widest ratio and the longest list of levels.
    c.ratio = metrics.horizontalAdvance(QStringLiteral("21.00:1"));
    c.levels = metrics.horizontalAdvance(PassedLevelsText(PassedLevels(21)));
    return columns_.emplace(c);
}

QSize VisionRow::sizeHint() const {
    const Columns &c = columns();
    // Seven paddings, as paintEvent steps through them: one before the name, then one after the
    // name, each swatch, the sample, the ratio and the levels.
    return {c.name + 2 * c.swatch + c.sample + c.ratio + c.levels + 7 * c.padding, c.height};
}

void VisionRow::paintEvent(QPaintEvent *) {
    const Columns &c = columns();
    QPainter painter(this);
    const QColor text = palette().color(QPalette::WindowText);
    const int h = height();
    int x = c.padding;
    painter.setPen(text);
    painter.drawText(QRect(x, 0, c.name, h), Qt::AlignVCenter | Qt::AlignLeft, name_);
    x += c.name + c.padding;
    // Each colour framed in the text colour, so that one like the window's own shows too.
    for (const Rgb colour : {inputSeen_, outputSeen_}) {
        const QRect swatch(x, c.padding / 2, c.swatch, h - c.padding);
        painter.fillRect(swatch, ColourOf(colour));
        // A one-pixel pen draws a rectangle's right and bottom edges one pixel outside it, hence
        // the -1s: a swatch 30 wide gets a frame 30 wide, not 31.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        x += c.swatch + c.padding;
    }
    const QRect sample(x, c.padding / 2, c.sample, h - c.padding);
    painter.fillRect(sample, ColourOf(inputSeen_));
    painter.drawRect(sample.adjusted(0, 0, -1, -1));
    painter.setPen(ColourOf(outputSeen_));
    const QRect inside = sample.adjusted(c.padding, 0, -c.padding, 0);
    painter.drawText(inside, Qt::AlignVCenter | Qt::AlignLeft, VisionText(BodyTextSample));
    painter.setFont(largeFont());
    painter.drawText(inside, Qt::AlignVCenter | Qt::AlignRight, VisionText(LargeTextSample));
    painter.setFont(font());
    painter.setPen(text);
    x += c.sample + c.padding;
    painter.drawText(QRect(x, 0, c.ratio, h), Qt::AlignVCenter | Qt::AlignRight, ratio_);
    x += c.ratio + c.padding;
    painter.drawText(QRect(x, 0, width() - x, h), Qt::AlignVCenter | Qt::AlignLeft, levels_);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void VisionRow::changeEvent(QEvent *event) {
    // A new font or language changes the columns.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange) {
        name_ = VisionName(vision_);
        setAccessibleName(name_);
        // Emptied before updateGeometry, so that the next size hint is measured in the new font
        // and language.
        columns_.reset();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

} // namespace tinctara

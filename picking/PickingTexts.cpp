/*
 * Turns a sample's colour, position and square side into one set of text parts, which the painted
 * and the spoken readout each arrange in their own order.
 */
#include "PickingTexts.h"

#include "MagnifierGeometry.h"
#include "desktop/ColourNameText.h"
#include "desktop/ColourNotations.h"
#include "desktop/QtRgb.h"

#include <QCoreApplication>

#include <iterator>

namespace tinctara {
namespace {

QString SampleText(int side) {
    // One arg call fills both %1 markers: side 9 gives "mean of 9 × 9".
    return side == 1 ? PickingText(OnePixelSample) : PickingText(SquareSample).arg(side);
}

QString PositionText(QPoint pointer) {
    return QStringLiteral("%1, %2").arg(pointer.x()).arg(pointer.y());
}

// What the readout says, painted or spoken.
struct ReadoutParts {
    QString hex;
    QString value;
    QString name;
    QString position;
    QString sample;
};

ReadoutParts PartsOf(Rgb colour, QPoint pointer, int side) {
    const ColourNotations notations = NotationsOf(QColorFromRgb(colour));
    return {notations.hex, notations.value, ColourNameText(colour), PositionText(pointer),
            SampleText(side)};
}

} // namespace

QString PickingText(const char *text) {
    return QCoreApplication::translate("tinctara::Picking", text);
}

QString MagnifierReadout(Rgb colour, QPoint pointer, int side) {
    const ReadoutParts parts = PartsOf(colour, pointer, side);
    // The line count must equal MagnifierReadoutLines, from which the caption's height is
    // reckoned.
    return parts.hex + '\n' + parts.value + '\n' + parts.name + '\n' + parts.position + '\n' +
           parts.sample;
}

QString SpokenReadout(Rgb colour, QPoint pointer, int side) {
    const ReadoutParts parts = PartsOf(colour, pointer, side);
    // A single arg call with all parts, so that a % sequence within one part is not filled by the
    // next.
    return PickingText(ReadoutSentence)
        .arg(parts.hex, parts.value, parts.name, parts.sample, parts.position);
}

// Both sample wordings are included, since in a translation the one for a single pixel may be the
// wider.
QString WidestReadout() {
    // Digits are as wide as each other in most faces; 8 and D among the widest.
    return QStringLiteral("DDDDDD\n88888888\n") + PositionText({88888, 88888}) + '\n' +
           SampleText(*std::prev(std::end(SampleSides))) + '\n' + SampleText(1);
}

} // namespace tinctara

#include "ReadingMenu.h"

#include "EdgePainting.h"
#include "Texts.h"
#include "model/HexText.h"

#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace tinctara {
namespace {

// A patch of the colour, framed in the menu's text colour so that a white or grey patch shows.
QIcon Patch(const QWidget &menu, Rgb colour) {
    const int size = menu.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &menu);
    QPixmap patch(size, size);
    patch.fill(QColorFromRgb(colour));
    QPainter painter(&patch);
    DrawRing(painter, patch.rect(), RgbFromPalette(menu.palette(), QPalette::WindowText), 1);
    return QIcon(patch);
}

} // namespace

std::vector<ReadingLine> ReadingLinesOf(const AmbiguousNumber &readings) {
    std::vector<ReadingLine> shown = {
        {NumberReading::RedLow, WindowText(RedLowReadingCaption), readings.redLow}};
    if (readings.redHigh != readings.redLow) {
        shown.push_back(
            {NumberReading::RedHigh, WindowText(RedHighReadingCaption), readings.redHigh});
    }
    if (readings.hexText) {
        shown.push_back(
            {NumberReading::HexText, WindowText(HexTextReadingCaption), *readings.hexText});
    }
    return shown;
}

std::vector<ReadingLine> ReadingLinesOf(const AlphaReadings &readings) {
    return {{NumberReading::Rrggbbaa, WindowText(RrggbbaaReadingCaption), readings.rrggbbaa},
            {NumberReading::Aarrggbb, WindowText(AarrggbbReadingCaption), readings.aarrggbb}};
}

std::vector<ReadingLine> ReadingLinesOf(const OutOfGamut &mapped) {
    return {{NumberReading::Mapped, MappedReadingCaption(), mapped.mapped}};
}

void OpenReadingMenu(QWidget &window, std::vector<ReadingLine> shown, NumberReading first,
                     QPoint globalPosition,
                     std::function<void(NumberReading kind, Rgb colour)> choose) {
    std::stable_partition(shown.begin(), shown.end(), [first](const ReadingLine &reading) {
        return reading.kind == first && reading.colour;
    });
    // Translucent readings are said last, after every one that can be chosen.
    std::stable_partition(shown.begin(), shown.end(),
                          [](const ReadingLine &reading) { return reading.colour.has_value(); });
    auto *menu = new QMenu(&window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const ReadingLine &reading : shown) {
        if (!reading.colour) {
            menu->addAction(reading.caption.arg(TranslucentReadingText()))->setEnabled(false);
            continue;
        }
        const Rgb colour = *reading.colour;
        QAction *action = menu->addAction(
            Patch(*menu, colour), reading.caption.arg(QString::fromStdString(
                                      ComponentsToFF(colour.red, colour.green, colour.blue))));
        QObject::connect(action, &QAction::triggered, &window,
                         [choose, kind = reading.kind, colour] { choose(kind, colour); });
    }
    menu->popup(globalPosition);
    menu->setActiveAction(menu->actions().constFirst());
}

} // namespace tinctara

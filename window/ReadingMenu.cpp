/*
 * Lists the possible readings of a number in a popup menu and passes the chosen one to a callback.
 * OpenReadingMenu gathers the readings, moves the preferred one to the front and gives each an
 * action with an icon from Patch. It returns while the menu is still open, so the choice arrives
 * later through the action's signal.
 */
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

struct Reading {
    NumberReading kind;
    const char *caption;
    Rgb colour;
};

// A patch of the colour, framed in the menu's text colour so that a white or grey patch shows.
QIcon Patch(const QWidget &menu, Rgb colour) {
    const int size = menu.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &menu);
    QPixmap patch(size, size);
    patch.fill(ColourOf(colour));
    QPainter painter(&patch);
    DrawRing(painter, patch.rect(), RgbOf(menu.palette(), QPalette::WindowText), 1);
    return QIcon(patch);
}

} // namespace

void OpenReadingMenu(QWidget &window, const AmbiguousNumber &readings, NumberReading first,
                     QPoint globalPosition,
                     std::function<void(NumberReading kind, const QColor &colour)> choose) {
    std::vector<Reading> shown = {{NumberReading::RedLow, RedLowReadingCaption, readings.redLow}};
    if (readings.redHigh != readings.redLow) {
        shown.push_back({NumberReading::RedHigh, RedHighReadingCaption, readings.redHigh});
    }
    if (readings.hexText) {
        shown.push_back({NumberReading::HexText, HexTextReadingCaption, *readings.hexText});
    }
    // The others keep their order: with HexText as first, RedLow, RedHigh, HexText becomes
    // HexText, RedLow, RedHigh. When the kind asked for was left out above, nothing moves and
    // RedLow leads.
    std::stable_partition(shown.begin(), shown.end(),
                          [first](const Reading &reading) { return reading.kind == first; });
    auto *menu = new QMenu(&window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const Reading &reading : shown) {
        const Rgb colour = reading.colour;
        QAction *action = menu->addAction(
            Patch(*menu, colour), reading.caption + QString::fromStdString(ComponentsToFF(
                                                        colour.red, colour.green, colour.blue)));
        // The lambda holds copies because shown and the parameters are gone by the time an entry
        // is chosen.
        QObject::connect(action, &QAction::triggered, &window,
                         [choose, kind = reading.kind, colour] { choose(kind, ColourOf(colour)); });
    }
    menu->popup(globalPosition);
    // RedLow is in the list whatever the number, so there is a first action to take.
    menu->setActiveAction(menu->actions().constFirst());
}

} // namespace tinctara

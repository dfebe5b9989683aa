#include "ReadingMenu.h"

#include "EdgePainting.h"
#include "Texts.h"
#include "model/HexText.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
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

// A menu whose entry runs before the menu closes: QMenu closes first, and the focus that comes
// back then would find the colour of before the choice.
class ChoosingMenu : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void keyPressEvent(QKeyEvent *event) override {
        const bool chooses = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                             event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
        if (chooses && event->modifiers() == Qt::NoModifier && choose(activeAction())) {
            return;
        }
        QMenu::keyPressEvent(event);
    }
    void mousePressEvent(QMouseEvent *event) override {
        // Only a press in the menu makes a release a choice; the release of the press that
        // opened it is none.
        pressedHere_ = rect().contains(event->position().toPoint());
        QMenu::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override {
        if (pressedHere_ && event->button() == Qt::LeftButton &&
            choose(actionAt(event->position().toPoint()))) {
            return;
        }
        QMenu::mouseReleaseEvent(event);
    }

private:
    bool choose(QAction *entry) {
        if (entry == nullptr || !entry->isEnabled() || entry->isSeparator()) {
            return false;
        }
        entry->trigger();
        close();
        return true;
    }

    bool pressedHere_ = false;
};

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

void OpenReadingMenu(QWidget &window, const QString &name, std::vector<ReadingLine> shown,
                     NumberReading first, QPoint globalPosition,
                     std::function<void(NumberReading kind, Rgb colour)> choose) {
    std::stable_partition(shown.begin(), shown.end(), [first](const ReadingLine &reading) {
        return reading.kind == first && reading.colour;
    });
    // Translucent readings are said last, after every one that can be chosen.
    std::stable_partition(shown.begin(), shown.end(),
                          [](const ReadingLine &reading) { return reading.colour.has_value(); });
    auto *menu = new ChoosingMenu(&window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(name);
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

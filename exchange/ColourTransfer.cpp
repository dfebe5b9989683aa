#include "ColourTransfer.h"

#include "ColourNotations.h"
#include "ColourText.h"

#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

namespace tinctara {

QMimeData *ColourMimeData(const QColor &colour, const QString &text) {
    auto *data = new QMimeData;
    data->setColorData(colour);
    data->setText(text);
    return data;
}

std::optional<QColor> ColourFromMimeData(const QMimeData *data) {
    if (data == nullptr) {
        return std::nullopt;
    }
    if (data->hasColor()) {
        const auto colour = data->colorData().value<QColor>();
        if (colour.isValid()) {
            return colour.toRgb();
        }
    }
    if (data->hasText()) {
        return ColourFromText(data->text());
    }
    return std::nullopt;
}

void CopyColour(const QColor &colour, const QString &text) {
    QGuiApplication::clipboard()->setMimeData(ColourMimeData(colour, text));
}

std::optional<QColor> ClipboardColour() {
    return ColourFromMimeData(QGuiApplication::clipboard()->mimeData());
}

void DragColour(QWidget *source, const QColor &colour) {
    auto *drag = new QDrag(source);
    drag->setMimeData(ColourMimeData(colour, NotationsOf(colour).hex));
    // A small patch of the colour under the pointer shows what is being carried.
    QPixmap patch(24, 24);
    patch.fill(colour);
    drag->setPixmap(patch);
    drag->exec(Qt::CopyAction);
}

} // namespace tinctara

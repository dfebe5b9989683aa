#include "ColourTransfer.h"

#include "X11ColourReading.h"
#include "desktop/ColourNotations.h"
#include "desktop/DesktopTexts.h"
#include "desktop/QtRgb.h"
#include "desktop/ResultTelling.h"

#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QRgba64>
#include <QWidget>

#include <cstring>

namespace tinctara {
namespace {

// QMimeData::colorData() reads bytes that are no x-color as a colour name, and data() turns
// a QColor into its name: neither tells what was offered. The data's own retrieveData does.
struct OfferedData : QMimeData {
    using QMimeData::retrieveData;
};

// What the data offers as application/x-color: a QColor where Qt has read exactly 8 bytes
// itself or where the data is this program's own, or the bytes as they came.
std::optional<QColor> XColorOf(const QMimeData &data) {
    if (!data.hasFormat(XColorType)) {
        return std::nullopt;
    }
    const auto retrieve = &OfferedData::retrieveData;
    const QVariant offered = (data.*retrieve)(XColorType, QMetaType::fromType<QByteArray>());
    if (offered.metaType() == QMetaType::fromType<QColor>()) {
        const auto colour = offered.value<QColor>();
        return colour.isValid() ? std::optional(colour.toRgb()) : std::nullopt;
    }
    if (offered.metaType() == QMetaType::fromType<QByteArray>()) {
        return ColourFromXColor(offered.toByteArray());
    }
    return std::nullopt;
}

} // namespace

QMimeData *ColourMimeData(const QColor &colour, const QString &text) {
    auto *data = new QMimeData;
    data->setColorData(colour);
    data->setText(text);
    return data;
}

std::optional<QColor> ColourFromXColor(QByteArrayView bytes) {
    quint16 rgba[4];
    if (bytes.size() != sizeof rgba) {
        return std::nullopt;
    }
    std::memcpy(rgba, bytes.data(), sizeof rgba);
    // Rounded to 8 bits a component, as Qt reads the bytes itself.
    return QColor(QColor(QRgba64::fromRgba64(rgba[0], rgba[1], rgba[2], 0xffff)).rgb());
}

std::optional<HandedColour> ColourFromMimeData(const QMimeData *data) {
    if (data == nullptr) {
        return std::nullopt;
    }
    if (const std::optional<QColor> colour = XColorOf(*data)) {
        return RgbFromQColor(*colour);
    }
    if (data->hasText()) {
        return ColourFromText(data->text());
    }
    return std::nullopt;
}

void CopyColour(const QColor &colour, const QString &text) {
    QGuiApplication::clipboard()->setMimeData(ColourMimeData(colour, text));
    TellResult(nullptr, CopiedText(text));
}

void CopyChosenEntry(QMenu &menu, const QColor &colour) {
    QObject::connect(&menu, &QMenu::triggered, &menu, [colour](const QAction *entry) {
        CopyColour(colour, entry->data().toString());
    });
}

void ReadClipboardColour(QObject *context, ColourAnswer answer) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard() ||
        !X11ColourReading::start("CLIPBOARD", X11ColourReading::OwnWindow, context, answer)) {
        answer(ColourFromMimeData(clipboard->mimeData()));
    }
}

void ReadDroppedColour(const QDropEvent &drop, QWidget &target, ColourAnswer answer) {
    // A drag from this program carries its own data; another X client's goes through the
    // drag's selection, asked for by the window the drop came to, which Qt's drag sources
    // require once the drop is over.
    if (drop.source() != nullptr ||
        !X11ColourReading::start("XdndSelection", static_cast<uint32_t>(target.window()->winId()),
                                 &target, answer)) {
        answer(ColourFromMimeData(drop.mimeData()));
    }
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

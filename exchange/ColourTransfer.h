#pragma once

// How a colour travels between programs: on the clipboard and in drag and drop, as
// application/x-color (read by Qt's and KDE's colour buttons) together with plain text.

#include <QColor>
#include <QString>

#include <optional>

class QMimeData;
class QWidget;

namespace tinctara {

// A new QMimeData with the colour and the text; the receiver takes ownership.
QMimeData *ColourMimeData(const QColor &colour, const QString &text);

// application/x-color first, else the colour in the text; nothing for anything else.
std::optional<QColor> ColourFromMimeData(const QMimeData *data);

// Puts the colour and the text on the clipboard.
void CopyColour(const QColor &colour, const QString &text);

// The colour the clipboard holds, read as a drop is read.
std::optional<QColor> ClipboardColour();

// Drags the colour from the source, its hex text as the plain text; returns when it is dropped.
void DragColour(QWidget *source, const QColor &colour);

} // namespace tinctara

#pragma once

// How a colour travels between programs: on the clipboard and in drag and drop, as
// application/x-color (read by Qt's and KDE's colour buttons) together with plain text.

#include "ColourText.h"

#include <QByteArrayView>
#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QDropEvent;
class QMenu;
class QMimeData;
class QObject;
class QWidget;

namespace tinctara {

inline constexpr char XColorType[] = "application/x-color";

// A new QMimeData with the colour and the text; the receiver takes ownership.
QMimeData *ColourMimeData(const QColor &colour, const QString &text);

// application/x-color as Qt writes it: red, green, blue and alpha as 16-bit values in the
// machine's byte order, 8 bytes; the alpha does not count. Any other bytes hold no colour.
std::optional<QColor> ColourFromXColor(QByteArrayView bytes);

// application/x-color first, else what the text holds (ColourFromText); nothing for anything
// else.
std::optional<HandedColour> ColourFromMimeData(const QMimeData *data);

// Puts the colour and the text on the clipboard.
void CopyColour(const QColor &colour, const QString &text);

// Copies the colour with the text that the menu's chosen entry carries as its data, as the
// Copy As submenu's entries do (desktop/CopyAsMenu.h).
void CopyChosenEntry(QMenu &menu, const QColor &colour);

// How reading another program's colour ends: with what it holds, or with none.
using ColourAnswer = std::function<void(std::optional<HandedColour>)>;

// How long another program may take to hand over its colour, in all; then it holds none.
inline constexpr int ReadingBoundMs = 2000;

// The colour the clipboard holds, read as a drop is read. The answer comes at once for this
// program's own data; another program's is read without blocking, and the answer comes later
// (by the bound on X11), while the window goes on. The reading goes with the context.
void ReadClipboardColour(QObject *context, ColourAnswer answer);

// The colour of a drop on the target, read as the clipboard's is; the reading goes with the
// target.
void ReadDroppedColour(const QDropEvent &drop, QWidget &target, ColourAnswer answer);

// Drags the colour from the source, its hex text as the plain text; returns when it is dropped.
void DragColour(QWidget *source, const QColor &colour);

} // namespace tinctara

#pragma once

class QString;
class QWidget;

namespace tinctara {

// The window's one kind of message: a modal box with the text, a single OK button and no icon.
void ShowMessage(QWidget *parent, const QString &text);

} // namespace tinctara

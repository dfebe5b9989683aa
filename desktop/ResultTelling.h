#pragma once

#include <QString>

class QWidget;

namespace tinctara {

// Tells assistive technologies how an action ended, where the user is: the widget that has the
// keyboard focus (else the focus widget of the given one's window, else that widget) takes the
// result as its accessible description, whose change a screen reader says. Qt 6.4 has no
// announcement of its own. The widget's own description returns once the focus moves on, or
// when the next result goes elsewhere.
void TellResult(QWidget *where, const QString &result);

// The result told last is withdrawn: its widget gets its own description back.
void WithdrawResult();

} // namespace tinctara

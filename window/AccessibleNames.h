#pragma once

#include <QString>

namespace tinctara {

// What a screen reader says a control is for, by the control's name; empty for an unknown name.
QString AccessibleNameOf(const QString &objectName);

} // namespace tinctara

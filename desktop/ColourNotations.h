#pragma once

#include <QColor>
#include <QString>

namespace tinctara {

// A colour written the way the window's boxes write it.
struct ColourNotations {
    QString hex;        // "FF8000"
    QString value;      // "33023", red in the low byte
    QString components; // "255, 128, 0"
};

ColourNotations NotationsOf(const QColor &colour);

} // namespace tinctara

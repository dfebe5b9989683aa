#include "CaptionFit.h"

#include <QAbstractButton>
#include <QFontMetrics>

#include <algorithm>

namespace tinctara {
namespace {

// Below this the letters stop being readable; such a caption is clipped instead.
constexpr int NarrowestStretch = 60;

void SetStretch(QAbstractButton *button, int stretch) {
    QFont font = button->font();
    font.setStretch(stretch);
    button->setFont(font);
}

} // namespace

void FitCaptionToWidth(QAbstractButton *button) {
    SetStretch(button, QFont::Unstretched);
    if (button->sizeHint().width() <= button->width()) {
        return;
    }
    QString shown = button->text();
    shown.remove(QLatin1Char('&'));
    const int textWidth = button->fontMetrics().horizontalAdvance(shown);
    // Everything the style draws beside the caption: frame, margins, the check box's indicator.
    const int available = button->width() - (button->sizeHint().width() - textWidth);
    // Glyph widths do not shrink in proportion, so the estimate is refined one step at a time.
    int stretch =
        std::max(NarrowestStretch, QFont::Unstretched * available / std::max(textWidth, 1));
    SetStretch(button, stretch);
    while (button->sizeHint().width() > button->width() && stretch > NarrowestStretch) {
        SetStretch(button, --stretch);
    }
}

} // namespace tinctara

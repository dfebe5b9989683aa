#include "CaptionFit.h"

#include "CaptionFitMemory.h"

#include <QAbstractButton>
#include <QFontMetrics>

#include <algorithm>
#include <optional>

namespace tinctara {
namespace {

// Below this the letters stop being readable; such a caption is clipped instead.
constexpr int NarrowestStretch = 60;

int StretchOf(const QFont &font) {
    return font.stretch() == QFont::AnyStretch ? QFont::Unstretched : font.stretch();
}

} // namespace

void FitCaptionToWidth(QAbstractButton *button, CaptionFitMemory &memory) {
    QFont font = button->font();
    // Measured as the buttons measure their own caption for their size hint.
    auto textWidth = [&] {
        return QFontMetrics(font, button).size(Qt::TextShowMnemonic, button->text()).width();
    };
    const int shown = textWidth();
    // Everything the style draws beside the caption: frame, margins, the check box's indicator.
    const int available = button->width() - (button->sizeHint().width() - shown);
    // A font of no set stretch draws unstretched, but setting 100 would make the toolkit load a
    // second, identical font only to measure it: a font that is not narrowed is measured as is.
    int stretch = QFont::Unstretched;
    int unstretched = shown;
    if (StretchOf(font) != stretch) {
        font.setStretch(stretch);
        unstretched = textWidth();
    }
    if (unstretched > available && unstretched > 0) {
        // What the search's answer depends on, but for the fonts installed: a remembered stretch
        // is checked to fit, which measures only in the font the caption is shown in.
        const QString key = QStringLiteral("%1 %2 %3 %4")
                                .arg(font.key(), QString::number(available),
                                     QString::number(unstretched), button->text())
                                .replace('\n', ' ');
        const std::optional<int> remembered = memory.stretchFor(key);
        if (remembered) {
            font.setStretch(*remembered);
        }
        if (remembered && textWidth() <= available) {
            stretch = *remembered;
        } else {
            stretch = std::max(NarrowestStretch, QFont::Unstretched * available / unstretched);
            // Glyph widths do not shrink in proportion, so the estimate is refined a step at a
            // time.
            for (font.setStretch(stretch); textWidth() > available && stretch > NarrowestStretch;) {
                font.setStretch(--stretch);
            }
            memory.remember(key, stretch);
        }
    }
    // Setting a font reshapes and repaints the caption: only when the stretch really changes.
    if (StretchOf(button->font()) != stretch) {
        button->setFont(font);
    }
}

} // namespace tinctara

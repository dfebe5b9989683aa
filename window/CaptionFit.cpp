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

// Setting a font reshapes and repaints the caption: only when the stretch really changes.
void ShowStretch(QAbstractButton *button, const QFont &font) {
    if (StretchOf(button->font()) != StretchOf(font)) {
        button->setFont(font);
    }
}

} // namespace

void FitCaptionToWidth(QAbstractButton *button, CaptionFitMemory &memory) {
    QFont font = button->font();
    // Measured as the buttons measure their own caption for their size hint.
    auto textWidth = [&] {
        return QFontMetrics(font, button).size(Qt::TextShowMnemonic, button->text()).width();
    };
    // Everything the style draws beside the caption, in the button's own font: frame, margins,
    // the check box's indicator.
    auto availableFor = [&](int shownWidth) {
        return button->width() - (button->sizeHint().width() - shownWidth);
    };
    QFont keyFont = font;
    keyFont.setStretch(QFont::Unstretched);
    const QString key = QStringLiteral("%1 %2 %3")
                            .arg(keyFont.key(), QString::number(button->width()), button->text())
                            .replace('\n', ' ');
    // A remembered fit is shown at once and taken when the caption measures in it as it did: the
    // unstretched font, which only the search needs, is then never loaded.
    if (const std::optional<KeptFit> kept = memory.fitFor(key)) {
        font.setStretch(kept->stretch);
        ShowStretch(button, font);
        const int width = textWidth();
        if (width == kept->width && availableFor(width) == kept->available &&
            width <= kept->available) {
            return;
        }
    }
    // A font of no set stretch draws unstretched, but setting 100 would make the toolkit load a
    // second, identical font only to measure it: a font that is not narrowed is measured as is.
    const int available = availableFor(textWidth());
    int stretch = QFont::Unstretched;
    if (StretchOf(font) != stretch) {
        font.setStretch(stretch);
    }
    const int unstretched = textWidth();
    if (unstretched > available && unstretched > 0) {
        stretch = std::max(NarrowestStretch, QFont::Unstretched * available / unstretched);
        // Glyph widths do not shrink in proportion, so the estimate is refined a step at a time.
        for (font.setStretch(stretch); textWidth() > available && stretch > NarrowestStretch;) {
            font.setStretch(--stretch);
        }
        memory.remember(key, {stretch, textWidth(), available});
    }
    ShowStretch(button, font);
}

} // namespace tinctara

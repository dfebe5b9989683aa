#pragma once

#include "model/ColourVision.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

namespace tinctara {

// One vision's row of the Vision window, painted whole: its name, the input and output colours
// as it sees them, body and large text in the one on the other, the ratio and the levels. A row
// takes the focus, so that a screen reader reads its description row by row.
class VisionRow : public QWidget {
public:
    explicit VisionRow(Vision vision, QWidget *parent = nullptr);

    // Works out how the vision sees the pair and repaints.
    void setColours(Rgb input, Rgb output);

    Vision vision() const { return vision_; }
    Rgb inputSeen() const { return inputSeen_; }
    Rgb outputSeen() const { return outputSeen_; }
    // "3.12:1".
    const QString &ratioText() const { return ratio_; }
    // "large AA", "no level".
    const QString &levelsText() const { return levels_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The columns' left edges and widths in this font, the same for every row.
    struct Columns {
        int padding, name, swatch, sample, ratio, levels, height;
    };
    // Measured at the first paint or size hint after a change of font.
    const Columns &columns() const;
    QFont largeFont() const;

    Vision vision_;
    QString name_;
    Rgb inputSeen_;
    Rgb outputSeen_;
    QString ratio_;
    QString levels_;
    mutable std::optional<Columns> columns_;
};

} // namespace tinctara

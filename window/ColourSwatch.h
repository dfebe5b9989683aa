#pragma once

#include <QWidget>

#include <optional>

namespace tinctara {

// A plain fill of one colour that reports a click, asks for its context menu, and hands its
// colour to a drag once the pointer has moved far enough with the left button held.
class ColourSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget *parent = nullptr);

    // The colour of a 24-bit value: red from the low byte, green the middle, blue the high.
    void setColour(double value1677);
    QColor colour() const { return colour_; }

    // The line on the contrast of the input and output colours, which the tooltip, the
    // accessible description and the menu state.
    void setContrastLine(const QString &line);
    // What the swatch does and how its menu opens: the tooltip's first lines.
    void setUsage(const QString &usage);
    const QString &contrastLine() const { return contrastLine_; }

    // Paints the colour in place of its own until endPreview; the colour itself stays.
    void preview(const QColor &colour);
    void endPreview();

signals:
    void clicked();
    void colourChanged();
    // The right button, the Menu key or Shift+F10; at the global point the menu opens.
    void menuRequested(QPoint globalPosition, bool fromKeyboard);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The tooltip and what a screen reader says, for the colour and the contrast line.
    void describe();
    // A colour close to the window's own keeps its extent by a thin frame, and the focus shows
    // as a ring that stands out against the colour shown; both lie inside the swatch.
    void paintEdge(QPainter &painter, const QColor &shown) const;

    QColor colour_; // invalid until the first colour is set
    QColor preview_;
    QString contrastLine_;
    QString usage_;
    // Where the left button went down, while it is held and no drag has begun.
    std::optional<QPoint> pressedAt_;
};

} // namespace tinctara

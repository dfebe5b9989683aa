#pragma once

#include <QWidget>

namespace tinctara {

// A plain fill of one colour that reports a click.
class ColourSwatch : public QWidget {
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget *parent = nullptr);

    // The colour of a 24-bit value: red from the low byte, green the middle, blue the high.
    void setColour(double value1677);
    QColor colour() const { return colour_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor colour_; // invalid until the first colour is set
};

} // namespace tinctara

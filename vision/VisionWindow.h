#pragma once

#include "model/Rgb.h"

#include <QWidget>

#include <array>

namespace tinctara {

class VisionRow;

// The input and output colours as normal vision and each colour-vision deficiency sees them,
// one row a vision. It knows nothing of the window that opens it, which hands it the colours.
class VisionWindow : public QWidget {
    Q_OBJECT
public:
    explicit VisionWindow(QWidget *parent = nullptr);
    ~VisionWindow() override;

    // Shows the window in front.
    void present();

    // The rows, in the order of Visions.
    const std::array<VisionRow *, 8> &rows() const { return rows_; }

public slots:
    // The pair to show; while the window is hidden, kept until it shows.
    void setColours(Rgb input, Rgb output);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refresh();
    void saveGeometryNow() const;

    std::array<VisionRow *, 8> rows_{};
    Rgb input_{255, 255, 255};
    Rgb output_{255, 255, 255};
    bool stale_ = true;
};

} // namespace tinctara

#include "Magnifier.h"

#include "MagnifierGeometry.h"
#include "PickingTexts.h"
#include "SampleMean.h"
#include "desktop/QtRgb.h"
#include "model/EdgeContrast.h"

#include <QPainter>
#include <QScreen>

#include <cmath>

namespace tinctara {

Rgb CentreFrameColour(Rgb centre) {
    return FirstStandingOut({{255, 255, 255}, {0, 0, 0}}, centre);
}

Magnifier::Magnifier()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput),
      zoom_(DefaultZoom), side_(DefaultSampleSide), voice_(*this) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Every pixel is painted, so nothing of what lay there before shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Magnifier::showPixels(const QImage &pixels, QPoint pointer, QRect monitor, QScreen *screen,
                           ReadoutPace pace) {
    pixels_ = pixels;
    pointer_ = pointer;
    monitor_ = monitor;
    if (screen != nullptr && this->screen() != screen) {
        setScreen(screen);
    }
    place();
    show();
    update();
    voice_.tell(SpokenReadout(sample(), pointer_, side_), pace);
}

void Magnifier::zoomBy(int notches) {
    zoom_ = ZoomAfterNotches(zoom_, notches);
    // While hidden only the zoom is stored; the next showPixels sizes the window for it.
    if (isVisible()) {
        place();
        update();
    }
}

void Magnifier::setSampleSide(int side) {
    side_ = side;
    if (isVisible()) {
        update();
    }
}

Rgb Magnifier::sample() const {
    return SampleMean(pixels_, pointer_, side_, monitor_);
}

int Magnifier::captionHeight() const {
    return MagnifierReadoutLines * fontMetrics().height() + 4;
}

int Magnifier::captionWidth() const {
    int widest = 0;
    for (const QString &line : WidestReadout().split('\n')) {
        widest = std::max(widest, fontMetrics().horizontalAdvance(line));
    }
    // The colour's name is cut short rather than widening the magnifier.
    return widest + 6;
}

void Magnifier::place() {
    const qreal factor = devicePixelRatioF();
    // Rounded up so that the window is not narrower than the picture: zoom 8 makes 120 device
    // pixels, which at a factor of 1.75 is 68.57 and becomes 69.
    const int side = static_cast<int>(std::ceil(MagnifierSpan * zoom_ / factor));
    const QSize size(std::max(side, captionWidth()), side + captionHeight());
    const QPoint device = MagnifierPlace(pointer_, (QSizeF(size) * factor).toSize(), monitor_);
    // A screen's corner is the same in device and in device-independent pixels.
    const QPoint origin = screen()->geometry().topLeft();
    // Only the offset from the screen's corner is scaled: with the corner at 1920 and a factor of
    // 1.5, device pixel 2220 becomes 1920 + 300 / 1.5 = 2120.
    setGeometry(QRect(origin + ((QPointF(device - origin)) / factor).toPoint(), size));
}

bool Magnifier::covers(QRect area) const {
    if (!isVisible()) {
        return false;
    }
    const qreal factor = devicePixelRatioF();
    const QPoint origin = screen()->geometry().topLeft();
    const QRect device(DevicePixelAt(pos(), origin, factor), (QSizeF(size()) * factor).toSize());
    return device.intersects(area);
}

QImage Magnifier::picture() const {
    const int side = MagnifierSpan * zoom_;
    QImage picture = pixels_.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    // Around the sample's square, over its neighbours' edges, so all of the square shows; the
    // largest square's frame lies over its own edge pixels, the picture holding no more.
    const Rgb frame = CentreFrameColour(sample());
    const int thickness = std::max(1, zoom_ / 4) + (side_ > 1 ? 1 : 0);
    const QRect square =
        SampleArea(pointer_, side_, monitor_).translated(-ShownPixels(pointer_).topLeft());
    const QRect cell(square.topLeft() * zoom_, square.size() * zoom_);
    const QRect outer =
        cell.adjusted(-thickness, -thickness, thickness, thickness) & picture.rect();
    QPainter painter(&picture);
    auto ring = [&painter, &outer](int width, const QColor &colour) {
        painter.fillRect(outer.left(), outer.top(), outer.width(), width, colour);
        painter.fillRect(outer.left(), outer.bottom() - width + 1, outer.width(), width, colour);
        painter.fillRect(outer.left(), outer.top(), width, outer.height(), colour);
        painter.fillRect(outer.right() - width + 1, outer.top(), width, outer.height(), colour);
    };
    ring(thickness, QColorFromRgb(frame));
    // A square's frame stands over many pixels: an edge of the other colour keeps it seen
    // against any of them.
    if (side_ > 1) {
        ring(1, QColorFromRgb(CentreFrameColour(frame)));
    }
    return picture;
}

void Magnifier::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (pixels_.isNull()) {
        return;
    }
    QImage magnified = picture();
    // Drawn one to one in device pixels: no smoothing, whatever the scale factor. Centred where
    // the caption needs more width, by whole device pixels.
    const qreal factor = devicePixelRatioF();
    const int spare = static_cast<int>(std::lround(width() * factor)) - magnified.width();
    magnified.setDevicePixelRatio(factor);
    painter.drawImage(QPointF(std::max(0, spare / 2) / factor, 0), magnified);
    const QRect caption(0, height() - captionHeight(), width(), captionHeight());
    painter.setPen(palette().color(QPalette::WindowText));
    // A long name is cut short rather than widening the magnifier as the pointer moves.
    QStringList lines = MagnifierReadout(sample(), pointer_, side_).split('\n');
    for (QString &line : lines) {
        line = fontMetrics().elidedText(line, Qt::ElideRight, width() - 4);
    }
    painter.drawText(caption, Qt::AlignCenter, lines.join('\n'));
}

} // namespace tinctara

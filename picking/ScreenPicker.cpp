#include "ScreenPicker.h"

#include "Magnifier.h"
#include "MagnifierGeometry.h"
#include "SampleMean.h"
#include "X11Screen.h"
#include "desktop/QtRgb.h"
#include "desktop/Settings.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tinctara {
namespace {

// One pick at a time: a second one started while one runs gives up at once.
ScreenPicker *Running = nullptr;

constexpr int WheelNotch = 120;

// Time enough for a window that the magnifier or a closing menu uncovers to paint itself again.
constexpr int UncoveredRepaintMs = 40;

// How long a grab that another program holds is tried again, and how often: long enough for a
// desktop to let go of the keys of the shortcut that started the pick, short enough not to keep
// a user waiting for the refusal.
constexpr int GrabPatienceMs = 500;
constexpr int GrabRetryMs = 20;

// The sample's side, as the last pick left it.
constexpr const char *SampleSideKey = "pick/sampleSide";

// Off X11, where Qt's own grab follows the pointer: its device pixel on the screen that holds it.
RootPoint PlaceAt(QPointF global) {
    const QScreen *screen = QGuiApplication::screenAt(global.toPoint());
    screen = screen != nullptr ? screen : QGuiApplication::primaryScreen();
    return {XCB_NONE,
            DevicePixelAt(global, screen->geometry().topLeft(), screen->devicePixelRatio())};
}

} // namespace

ScreenPicker::ScreenPicker(QWidget &grabber) : ColourPicker(&grabber), grabber_(&grabber) {
    refreshSoon_.setSingleShot(true);
    refreshSoon_.setInterval(0);
    connect(&refreshSoon_, &QTimer::timeout, this, &ScreenPicker::refresh);
}

ScreenPicker::~ScreenPicker() {
    // A pick whose grabber goes away (the window closed) ends with it; the grabs and the
    // magnifier go with their owners.
    if (running_) {
        qApp->removeNativeEventFilter(this);
        Running = nullptr;
    }
}

void ScreenPicker::start() {
    if (Running != nullptr) {
        emit cancelled();
        deleteLater();
        return;
    }
    Running = this;
    running_ = true;
    // Made here, not at start-up, and gone with the pick.
    magnifier_ = std::make_unique<Magnifier>();
    if (side_ == 0) {
        side_ = SampleSideAfterSteps(StoredSetting(SampleSideKey).toInt(), 0);
    }
    magnifier_->setSampleSide(side_);
    connection_ = X11Connection();
    if (connection_ != nullptr) {
        startOnX11();
    } else {
        startOnGrabber();
    }
}

void ScreenPicker::startOnX11() {
    // The magnifier's window, made without showing it, lies on the program's own X screen.
    ownRoot_ = RootOf(connection_, magnifier_->winId());
    grabPatience_.setRemainingTime(GrabPatienceMs);
    grab();
}

void ScreenPicker::grab() {
    if (!running_) {
        return;
    }
    grabs_ = std::make_unique<X11Grabs>(connection_, ownRoot_);
    if (!grabs_->held()) {
        grabs_.reset();
        if (grabPatience_.hasExpired()) {
            fail(PickFailure::GrabRefused);
        } else {
            QTimer::singleShot(GrabRetryMs, this, &ScreenPicker::grab);
        }
        return;
    }
    // The server's own device rectangles: Qt's screens give sizes in device-independent pixels,
    // rounded, which miss the last device column or row at some scale factors. A screen shares
    // its corner with its monitor.
    const QList<QScreen *> screens = QGuiApplication::primaryScreen()->virtualSiblings();
    for (const QRect &device : Monitors(connection_, ownRoot_)) {
        const auto screen = std::find_if(screens.begin(), screens.end(), [&device](QScreen *s) {
            return s->geometry().topLeft() == device.topLeft();
        });
        monitors_.push_back(
            {device, screen != screens.end() ? *screen : QGuiApplication::primaryScreen()});
    }
    keys_ = std::make_unique<X11Keys>(connection_);
    qApp->installNativeEventFilter(this);
    // The swatch menu that started the pick has only just gone: what it covered repaints first.
    uncovered();
    if (const std::optional<RootPoint> pointer = QueryPointer(connection_, ownRoot_)) {
        place_ = *pointer;
        refresh();
    }
}

void ScreenPicker::startOnGrabber() {
    for (QScreen *screen : QGuiApplication::screens()) {
        monitors_.push_back(
            {DeviceGeometry(screen->geometry(), screen->devicePixelRatio()), screen});
    }
    // While the grabber holds both grabs, every press, move and key anywhere comes to it.
    grabber_->installEventFilter(this);
    // Moves without a button held reach a widget only while it tracks the mouse.
    grabber_->setMouseTracking(true);
    grabber_->grabMouse(Qt::CrossCursor);
    grabber_->grabKeyboard();
    follow(PlaceAt(QCursor::pos()));
}

void ScreenPicker::follow(RootPoint place) {
    place_ = place;
    // The X server sends motions faster than a screen repaints: only the latest is shown,
    // once those already waiting are handled.
    if (connection_ == nullptr) {
        refresh();
    } else if (!refreshSoon_.isActive()) {
        refreshSoon_.start();
    }
}

const ScreenPicker::Monitor *ScreenPicker::monitorHolding(QPoint device) const {
    const auto monitor =
        std::find_if(monitors_.begin(), monitors_.end(),
                     [device](const Monitor &m) { return m.device.contains(device); });
    return monitor != monitors_.end() ? &*monitor : nullptr;
}

QRect ScreenPicker::screenOf(RootPoint place) const {
    if (const Monitor *monitor = place.root == ownRoot_ ? monitorHolding(place.at) : nullptr) {
        return monitor->device;
    }
    return connection_ != nullptr ? RootArea(connection_, place.root) : QRect();
}

QColor ScreenPicker::sampleOf(const QImage &pixels, RootPoint place) const {
    return QColorFromRgb(SampleMean(pixels, place.at, side_, screenOf(place)));
}

PickSpot ScreenPicker::spotOf(RootPoint place) const {
    const Monitor *monitor = place.root == ownRoot_ ? monitorHolding(place.at) : nullptr;
    const int number = monitor != nullptr && monitors_.size() > 1
                           ? static_cast<int>(monitor - monitors_.data()) + 1
                           : 0;
    return {place.at, number, side_};
}

std::variant<QImage, PickFailure> ScreenPicker::pixelsAround(RootPoint place) const {
    const QRect area = ShownPixels(place.at);
    if (connection_ != nullptr) {
        // The root of the X screen that holds the pointer, which may be another than the
        // program's own.
        return ReadRootPixels(connection_, place.root, area);
    }
    const Monitor *monitor = monitorHolding(place.at);
    QScreen *screen = monitor != nullptr ? monitor->screen : QGuiApplication::primaryScreen();
    const QRect geometry = screen->geometry();
    const qreal factor = screen->devicePixelRatio();
    const QRect device = area.translated(-geometry.topLeft());
    // The grab is given in device-independent pixels; one more on each side holds the device
    // pixels whichever way the scaling rounds the grab's corner. No grab reaches past the
    // screen's edge.
    const int left = std::max(0, static_cast<int>(std::floor(device.left() / factor)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(device.top() / factor)) - 1);
    const int right =
        std::min(geometry.width(), static_cast<int>(std::ceil((device.right() + 1) / factor)) + 1);
    const int bottom = std::min(geometry.height(),
                                static_cast<int>(std::ceil((device.bottom() + 1) / factor)) + 1);
    if (right <= left || bottom <= top) {
        return PickFailure::ScreenUnreadable;
    }
    const QImage grabbed = screen->grabWindow(0, left, top, right - left, bottom - top).toImage();
    if (grabbed.isNull()) {
        return PickFailure::ScreenUnreadable;
    }
    QImage pixels(area.size(), QImage::Format_RGB32);
    pixels.fill(Qt::black);
    const QPoint shift = device.topLeft() - QPoint(static_cast<int>(std::lround(left * factor)),
                                                   static_cast<int>(std::lround(top * factor)));
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QPoint from = shift + QPoint(x, y);
            if (grabbed.rect().contains(from)) {
                pixels.setPixel(x, y, grabbed.pixel(from));
            }
        }
    }
    return pixels;
}

QRect ScreenPicker::previewArea() const {
    if (!grabber_->isVisible()) {
        return {};
    }
    const QScreen *screen = grabber_->screen();
    const qreal factor = screen->devicePixelRatio();
    const QRect global(grabber_->mapToGlobal(QPoint(0, 0)), grabber_->size());
    // One device pixel more on each side, whichever way the scaling rounds.
    return QRect(DevicePixelAt(global.topLeft(), screen->geometry().topLeft(), factor),
                 (QSizeF(global.size()) * factor).toSize())
        .adjusted(-1, -1, 1, 1);
}

bool ScreenPicker::onPreview(QRect area) const {
    return place_.root == ownRoot_ && previewArea().intersects(area);
}

void ScreenPicker::endHover() {
    if (hovering_) {
        hovering_ = false;
        emit hoverEnded();
    }
}

void ScreenPicker::uncovered() {
    // Qt's own windows paint through the connection the read takes, in order; another
    // program's window that the magnifier or a closing menu uncovered paints when it will.
    if (connection_ != nullptr) {
        settled_.setRemainingTime(UncoveredRepaintMs);
    }
}

bool ScreenPicker::readyToRead() {
    const QRect area = ShownPixels(place_.at);
    if (magnifier_->covers(area)) {
        magnifier_->hide();
        uncovered();
    }
    if (hovering_ && onPreview(area)) {
        endHover();
        // Painted at once, so that the read finds the grabber's own colour.
        grabber_->repaint();
    }
    const qint64 wait = settled_.remainingTime();
    if (wait > 0) {
        refreshSoon_.start(static_cast<int>(wait));
        return false;
    }
    refreshSoon_.setInterval(0);
    return true;
}

void ScreenPicker::refresh() {
    if (takeAsked_) {
        take(*takeAsked_);
        return;
    }
    // Another X screen's monitors Qt does not tell apart: its pixel is shown, no magnifier.
    const Monitor *monitor = place_.root == ownRoot_ ? monitorHolding(place_.at) : nullptr;
    if (place_.root == ownRoot_ && monitor == nullptr) {
        // Off every monitor there is nothing to show and nothing to take.
        magnifier_->hide();
        endHover();
        return;
    }
    if (!readyToRead()) {
        return;
    }
    const std::variant<QImage, PickFailure> read = pixelsAround(place_);
    if (const auto *failure = std::get_if<PickFailure>(&read)) {
        fail(*failure);
        return;
    }
    const QImage &pixels = std::get<QImage>(read);
    if (monitor != nullptr) {
        magnifier_->showPixels(pixels, place_.at, monitor->device, monitor->screen,
                               std::exchange(stepped_, false) ? ReadoutPace::Step
                                                              : ReadoutPace::Motion);
    } else {
        magnifier_->hide();
    }
    // The grabber shows the preview: over it, it shows its own colour, which is what is read.
    if (!onPreview(ShownPixels(place_.at))) {
        hovering_ = true;
        emit hovered(sampleOf(pixels, place_));
    }
}

void ScreenPicker::take(Take how) {
    if (place_.root == ownRoot_ && monitorHolding(place_.at) == nullptr) {
        return;
    }
    // Read afresh, once neither the magnifier nor the preview stands between the screen and
    // the read: the pixels the pointer is over now, whatever the magnifier last showed.
    if (!readyToRead()) {
        takeAsked_ = how;
        return;
    }
    takeAsked_.reset();
    const std::variant<QImage, PickFailure> read = pixelsAround(place_);
    if (const auto *failure = std::get_if<PickFailure>(&read)) {
        fail(*failure);
        return;
    }
    const QColor colour = sampleOf(std::get<QImage>(read), place_);
    if (how == Take::Sample) {
        emit sampled(colour, spotOf(place_));
        // What the sample was told to may have ended the pick.
        if (running_) {
            refresh();
        }
        return;
    }
    release();
    if (how == Take::Copy) {
        emit copyAsked(colour);
    }
    emit picked(colour);
}

void ScreenPicker::key(int key, Qt::KeyboardModifiers modifiers) {
    const int step = modifiers.testFlag(Qt::ShiftModifier) ? 10 : 1;
    QPoint by;
    switch (key) {
    case Qt::Key_Escape:
        release();
        emit cancelled();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        take(modifiers.testFlag(Qt::ShiftModifier) ? Take::Sample : Take::Plain);
        return;
    case Qt::Key_C:
        take(Take::Copy);
        return;
    // + on the keyboards where it shares its key with =, which the key's own symbol names.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus: {
        const int steps = key == Qt::Key_Minus ? -1 : 1;
        // With Ctrl they zoom as the wheel does; alone they choose the sample's square.
        if (modifiers.testFlag(Qt::ControlModifier)) {
            magnifier_->zoomBy(steps);
        } else {
            chooseSide(SampleSideAfterSteps(side_, steps));
        }
        return;
    }
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_5:
        chooseSide(SampleSideOfDigit(key - Qt::Key_0));
        return;
    case Qt::Key_Left:
        by = {-step, 0};
        break;
    case Qt::Key_Right:
        by = {step, 0};
        break;
    case Qt::Key_Up:
        by = {0, -step};
        break;
    case Qt::Key_Down:
        by = {0, step};
        break;
    default:
        return;
    }
    RootPoint to{place_.root, place_.at + by};
    if (connection_ != nullptr) {
        const QRect area = RootArea(connection_, to.root);
        to.at = {std::clamp(to.at.x(), area.left(), area.right()),
                 std::clamp(to.at.y(), area.top(), area.bottom())};
        WarpPointer(connection_, to);
    }
    stepped_ = true;
    follow(to);
}

void ScreenPicker::chooseSide(int side) {
    if (side == side_) {
        return;
    }
    side_ = side;
    magnifier_->setSampleSide(side);
    StoreSetting(SampleSideKey, side);
    // The hovered colour is the new square's, and a screen reader hears it at once.
    stepped_ = true;
    follow(place_);
}

bool ScreenPicker::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    // While the pick holds both grabs, every pointer and key event is the pick's; a take that
    // waits for the screen keeps the place it was asked at.
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const int type = event->response_type & ~0x80;
    if (takeAsked_ && type >= XCB_KEY_PRESS && type <= XCB_MOTION_NOTIFY) {
        return true;
    }
    switch (type) {
    case XCB_MOTION_NOTIFY: {
        const auto *motion = reinterpret_cast<const xcb_motion_notify_event_t *>(event);
        follow({motion->root, {motion->root_x, motion->root_y}});
        return true;
    }
    case XCB_BUTTON_PRESS: {
        const auto *press = reinterpret_cast<const xcb_button_press_event_t *>(event);
        // The wheel's notches come as presses of buttons 4 (up) and 5 (down).
        if (press->detail == 4 || press->detail == 5) {
            magnifier_->zoomBy(press->detail == 4 ? 1 : -1);
        }
        return true;
    }
    case XCB_BUTTON_RELEASE: {
        const auto *button = reinterpret_cast<const xcb_button_release_event_t *>(event);
        place_ = {button->root, {button->root_x, button->root_y}};
        if (button->detail == 1) {
            take((button->state & XCB_MOD_MASK_SHIFT) != 0 ? Take::Sample : Take::Plain);
        } else if (button->detail == 3) {
            release();
            emit cancelled();
        }
        return true;
    }
    case XCB_KEY_PRESS: {
        const auto *press = reinterpret_cast<const xcb_key_press_event_t *>(event);
        key(keys_->keyOf(*press), X11Keys::modifiersOf(press->state));
        return true;
    }
    case XCB_KEY_RELEASE:
        return true;
    default:
        return false;
    }
}

bool ScreenPicker::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        follow(PlaceAt(static_cast<QMouseEvent *>(event)->globalPosition()));
        break;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            take(mouse->modifiers().testFlag(Qt::ShiftModifier) ? Take::Sample : Take::Plain);
        } else if (mouse->button() == Qt::RightButton) {
            release();
            emit cancelled();
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto *press = static_cast<QKeyEvent *>(event);
        key(press->key(), press->modifiers());
        break;
    }
    case QEvent::Wheel:
        magnifier_->zoomBy(static_cast<QWheelEvent *>(event)->angleDelta().y() / WheelNotch);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::ShortcutOverride:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    // The pick owns the pointer and the keys until it ends: no click, menu, drag or shortcut.
    event->accept();
    return true;
}

bool ScreenPicker::chooseSampleSide(int side) {
    side_ = SampleSideAfterSteps(side, 0);
    return true;
}

void ScreenPicker::stop() {
    if (running_) {
        release();
        emit cancelled();
    }
}

void ScreenPicker::fail(PickFailure reason) {
    release();
    emit failed(reason);
}

void ScreenPicker::release() {
    if (!running_) {
        return;
    }
    running_ = false;
    Running = nullptr;
    refreshSoon_.stop();
    qApp->removeNativeEventFilter(this);
    grabs_.reset();
    if (connection_ == nullptr) {
        grabber_->removeEventFilter(this);
        grabber_->releaseKeyboard();
        grabber_->releaseMouse();
        grabber_->setMouseTracking(false);
    }
    magnifier_.reset();
    hovering_ = false;
    emit hoverEnded();
    deleteLater();
}

} // namespace tinctara

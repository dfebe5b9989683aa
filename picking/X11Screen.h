#pragma once

#include "PickFailure.h"
#include "desktop/X11Connection.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <Qt>

#include <optional>
#include <variant>
#include <vector>

// The X server's side of a pick: device pixels, the pointer and the grabs, asked of the server
// itself, since Qt speaks of positions in device-independent pixels and does not say whether a
// grab was granted.
namespace tinctara {

// The root window that the native window lies on, which is that of its X screen.
xcb_window_t RootOf(xcb_connection_t *connection, xcb_window_t window);

// A root's own area, from (0, 0); empty for a window that is no root.
QRect RootArea(xcb_connection_t *connection, xcb_window_t root);

// The monitors of the X screen whose root is given, in device pixels, as RandR tells them; where
// it tells none (every output off, or a server without RandR 1.5), the root's own area.
std::vector<QRect> Monitors(xcb_connection_t *connection, xcb_window_t root);

// The root's pixels in the area (device pixels), those past its edges black, each component
// rounded to 8 bits from the root's visual's masks or looked up in its colormap; or why they
// cannot be had: the server refused them, or its pixels hold their colours in a way not known.
std::variant<QImage, PickFailure> ReadRootPixels(xcb_connection_t *connection, xcb_window_t root,
                                                 QRect area);

// A point on the root of one of the display's X screens.
struct RootPoint {
    xcb_window_t root = XCB_NONE;
    QPoint at;
};

// Where the pointer is, on whichever X screen holds it.
std::optional<RootPoint> QueryPointer(xcb_connection_t *connection, xcb_window_t root);
void WarpPointer(xcb_connection_t *connection, RootPoint to);

// Both grabs of a pick on the root, with a cross for the pointer. If either is refused, the
// other is let go at once and nothing is held.
class X11Grabs {
public:
    X11Grabs(xcb_connection_t *connection, xcb_window_t root);
    ~X11Grabs();
    X11Grabs(const X11Grabs &) = delete;
    X11Grabs &operator=(const X11Grabs &) = delete;

    bool held() const { return held_; }

private:
    xcb_connection_t *connection_;
    xcb_cursor_t cursor_ = XCB_NONE;
    bool held_ = false;
};

// The keys a pick answers to, from the server's key codes.
class X11Keys {
public:
    explicit X11Keys(xcb_connection_t *connection);
    // The key of a key press (its code and modifier state), Qt::Key_unknown for any other.
    Qt::Key keyOf(const xcb_key_press_event_t &press) const;
    static Qt::KeyboardModifiers modifiersOf(uint16_t state);

private:
    xcb_keycode_t first_ = 0;
    int perCode_ = 0;
    std::vector<xcb_keysym_t> symbols_;
};

} // namespace tinctara

/*
 * Reads pixels off an X root window, finds its monitors and pointer, and takes hold of the pointer
 * and keyboard for a pick. Queries wait for the server's reply, and a missing reply becomes an
 * empty or failure value. ReadRootPixels finds the screen, describes its pixel format, clips the
 * area, then converts what it read in one of three ways: a plain row copy, the channel masks or
 * the colormap. X11Grabs keeps its grabs for its own lifetime, while X11Keys fetches the keyboard
 * map once and answers from that copy.
 */
#include "X11Screen.h"

#include "X11PixelFormat.h"

#include <xcb/randr.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace tinctara {
namespace {

// The result points into the connection's own setup data, so callers must not free it or use it
// after the connection closes. It is null when the window is not a root.
const xcb_screen_t *ScreenOf(xcb_connection_t *connection, xcb_window_t root) {
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem > 0;
         xcb_screen_next(&it)) {
        if (it.data->root == root) {
            return it.data;
        }
    }
    return nullptr;
}

// The root's pixel format, from the server's setup.
X11PixelFormat FormatOf(xcb_connection_t *connection, const xcb_screen_t &screen) {
    const xcb_setup_t *setup = xcb_get_setup(connection);
    X11PixelFormat format;
    format.depth = screen.root_depth;
    format.msbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    const xcb_format_t *formats = xcb_setup_pixmap_formats(setup);
    for (int i = 0; i < xcb_setup_pixmap_formats_length(setup); ++i) {
        // Depth and storage size differ: a root of depth 24 is commonly stored in 32 bits per
        // pixel, so the size has to come from this table.
        if (formats[i].depth == screen.root_depth) {
            format.bitsPerPixel = formats[i].bits_per_pixel;
            format.scanlinePad = formats[i].scanline_pad;
        }
    }
    for (auto depth = xcb_screen_allowed_depths_iterator(&screen); depth.rem > 0;
         xcb_depth_next(&depth)) {
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem > 0;
             xcb_visualtype_next(&visual)) {
            if (visual.data->visual_id == screen.root_visual) {
                // Only TrueColor takes its colours straight from the masks. With any other class
                // the pixel values have to go through the colormap, which ReadRootPixels does when
                // masked is false.
                format.masked = visual.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR;
                format.redMask = visual.data->red_mask;
                format.greenMask = visual.data->green_mask;
                format.blueMask = visual.data->blue_mask;
            }
        }
    }
    return format;
}

// Pixels already as QImage::Format_RGB32 holds them, copied row by row.
bool ReadsAsRgb32(const X11PixelFormat &format) {
    // All conditions must hold together: swapped bytes, another pixel size or other masks would
    // make a plain copy show wrong colours.
    return !format.msbFirst && format.bitsPerPixel == 32 && format.masked &&
           format.redMask == 0xff0000 && format.greenMask == 0xff00 && format.blueMask == 0xff;
}

// The colours of the pixel values in the colormap, in their order; nothing when the server
// refuses.
std::optional<std::vector<QRgb>> LookUp(xcb_connection_t *connection, xcb_colormap_t colormap,
                                        const std::vector<uint32_t> &pixels) {
    const auto reply = OwnReply(xcb_query_colors_reply(
        connection,
        xcb_query_colors(connection, colormap, static_cast<uint32_t>(pixels.size()), pixels.data()),
        nullptr));
    // The count is checked because the loop below indexes the reply by the position of each
    // requested pixel.
    if (reply == nullptr || xcb_query_colors_colors_length(reply.get()) != std::ssize(pixels)) {
        return std::nullopt;
    }
    const xcb_rgb_t *colours = xcb_query_colors_colors(reply.get());
    std::vector<QRgb> looked;
    looked.reserve(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        // The server gives 16 bits per component, which are brought down to the 8 that a QRgb
        // holds.
        looked.push_back(qRgb(EightBits(colours[i].red), EightBits(colours[i].green),
                              EightBits(colours[i].blue)));
    }
    return looked;
}

// The glyph of the X cursor font that draws a cross.
constexpr uint16_t CrosshairGlyph = 34;

} // namespace

xcb_window_t RootOf(xcb_connection_t *connection, xcb_window_t window) {
    // The tree reply is used only for its root field; the children listed with it are ignored.
    const auto tree =
        OwnReply(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    return tree != nullptr ? tree->root : XCB_NONE;
}

QRect RootArea(xcb_connection_t *connection, xcb_window_t root) {
    const xcb_screen_t *screen = ScreenOf(connection, root);
    return screen != nullptr ? QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels)
                             : QRect();
}

std::vector<QRect> Monitors(xcb_connection_t *connection, xcb_window_t root) {
    std::vector<QRect> monitors;
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(connection, &xcb_randr_id);
    // GetMonitors came with RandR 1.5, so the version is agreed first. Without the extension an
    // empty reply stands in, and the test below then skips the monitor request.
    const auto version = randr != nullptr && randr->present != 0
                             ? OwnReply(xcb_randr_query_version_reply(
                                   connection, xcb_randr_query_version(connection, 1, 5), nullptr))
                             : XcbReply<xcb_randr_query_version_reply_t>();
    if (version != nullptr && (version->major_version > 1 || version->minor_version >= 5)) {
        // The final 1 asks for active monitors only.
        const auto reply = OwnReply(xcb_randr_get_monitors_reply(
            connection, xcb_randr_get_monitors(connection, root, 1), nullptr));
        if (reply != nullptr) {
            for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem > 0;
                 xcb_randr_monitor_info_next(&it)) {
                monitors.emplace_back(it.data->x, it.data->y, it.data->width, it.data->height);
            }
        }
    }
    if (monitors.empty()) {
        // This keeps the list from ever being empty, though its one rectangle is itself empty if
        // the window is no root.
        monitors.push_back(RootArea(connection, root));
    }
    return monitors;
}

std::variant<QImage, PickFailure> ReadRootPixels(xcb_connection_t *connection, xcb_window_t root,
                                                 QRect area) {
    const xcb_screen_t *screen = ScreenOf(connection, root);
    if (screen == nullptr) {
        return PickFailure::ScreenUnreadable;
    }
    const X11PixelFormat format = FormatOf(connection, *screen);
    // A format that cannot be turned into colours is turned down before any pixels are requested,
    // and the failure carries the depth.
    if (!Mappable(format)) {
        return PickFailure(PickFailure::DepthUnmapped, format.depth);
    }
    QImage pixels(area.size(), QImage::Format_RGB32);
    // The image has the size of the whole area, and only the readable part is overwritten later,
    // so black must be laid down first.
    pixels.fill(Qt::black);
    // The server refuses a request that reaches past the root's edges.
    const QRect readable = area & RootArea(connection, root);
    // An area wholly off the root needs no request; the black image is already the answer.
    if (readable.isEmpty()) {
        return pixels;
    }
    xcb_generic_error_t *error = nullptr;
    const auto image = OwnReply(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root,
                      static_cast<int16_t>(readable.x()), static_cast<int16_t>(readable.y()),
                      static_cast<uint16_t>(readable.width()),
                      static_cast<uint16_t>(readable.height()), ~0U),
        &error));
    // The error's details are not used, since a null image already reports the failure, but the
    // caller owns the error and must free it. Freeing null does nothing.
    std::free(error);
    const int bytesPerLine = BytesPerLine(format, readable.width());
    // The data must cover every row, padding included, or the loops below would read past its end.
    if (image == nullptr ||
        xcb_get_image_data_length(image.get()) < bytesPerLine * readable.height()) {
        return PickFailure::ScreenUnreadable;
    }
    const uint8_t *data = xcb_get_image_data(image.get());
    // The rows read, stride so many colours apart, into their place among the area's.
    auto place = [&pixels, &readable, &area](const QRgb *from, int stride) {
        for (int y = 0; y < readable.height(); ++y) {
            // With an area 11 wide from x = -5, the readable part starts at x = 0 and is 6 wide,
            // so each row lands at column 5 and columns 0 to 4 stay black.
            std::copy(from + y * stride, from + y * stride + readable.width(),
                      reinterpret_cast<QRgb *>(pixels.scanLine(readable.y() - area.y() + y)) +
                          (readable.x() - area.x()));
        }
    };
    if (ReadsAsRgb32(format)) {
        // The stride counts colours, not bytes, hence the division by 4; it includes any padding
        // at the end of a row.
        place(reinterpret_cast<const QRgb *>(data), bytesPerLine / 4);
        return pixels;
    }
    std::vector<uint32_t> values;
    values.reserve(static_cast<size_t>(readable.width() * readable.height()));
    for (int y = 0; y < readable.height(); ++y) {
        for (int x = 0; x < readable.width(); ++x) {
            // Rows start bytesPerLine apart, which steps over their padding; the values themselves
            // are gathered without gaps.
            values.push_back(PixelAt(format, data + y * bytesPerLine, x));
        }
    }
    std::vector<QRgb> colours(values.size());
    if (format.masked) {
        std::transform(values.begin(), values.end(), colours.begin(),
                       [&format](uint32_t value) { return MaskedColour(format, value); });
    } else {
        // Each value that occurs is looked up once, all in one round trip.
        std::vector<uint32_t> distinct = values;
        // Sorting comes first because unique drops only neighbouring duplicates, and the binary
        // search below needs the order too. Values 7, 3, 7 become 3, 7.
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        const std::optional<std::vector<QRgb>> looked =
            LookUp(connection, screen->default_colormap, distinct);
        if (!looked) {
            return PickFailure::ScreenUnreadable;
        }
        std::transform(
            values.begin(), values.end(), colours.begin(), [&distinct, &looked](uint32_t value) {
                // Each value is certain to be found, as distinct was made from the same values.
                // Its position there is also its position in looked: with 3, 7 the value 7 takes
                // colour 1.
                const auto at = std::lower_bound(distinct.begin(), distinct.end(), value);
                return (*looked)[static_cast<size_t>(at - distinct.begin())];
            });
    }
    // The converted colours have no row padding, so the stride is simply the width.
    place(colours.data(), readable.width());
    return pixels;
}

std::optional<RootPoint> QueryPointer(xcb_connection_t *connection, xcb_window_t root) {
    const auto pointer =
        OwnReply(xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr));
    if (pointer == nullptr) {
        return std::nullopt;
    }
    // The root comes from the reply, not from the argument, because the coordinates are relative
    // to the root the pointer is on.
    return RootPoint{pointer->root, {pointer->root_x, pointer->root_y}};
}

void WarpPointer(xcb_connection_t *connection, RootPoint to) {
    // No source window makes the move unconditional, and the root as destination makes the
    // coordinates absolute on that screen.
    xcb_warp_pointer(connection, XCB_NONE, to.root, 0, 0, 0, 0, static_cast<int16_t>(to.at.x()),
                     static_cast<int16_t>(to.at.y()));
    // A warp has no reply to wait for, so without the flush it could sit in the output buffer.
    xcb_flush(connection);
}

X11Grabs::X11Grabs(xcb_connection_t *connection, xcb_window_t root) : connection_(connection) {
    const xcb_font_t font = xcb_generate_id(connection);
    xcb_open_font(connection, font, 6, "cursor");
    cursor_ = xcb_generate_id(connection);
    // In the cursor font each shape is followed by its mask, hence the glyph plus one. The colours
    // give a black cross with a white edge.
    xcb_create_glyph_cursor(connection, cursor_, font, font, CrosshairGlyph, CrosshairGlyph + 1, 0,
                            0, 0, 0xffff, 0xffff, 0xffff);
    // The server keeps what the cursor needs, so the font can be closed at once.
    xcb_close_font(connection, font);
    // The replies say whether the server granted each grab, which another client's grab
    // prevents; the root takes every event of the pointer and the keys wherever they are.
    constexpr uint16_t PointerEvents =
        XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE;
    const auto pointer = OwnReply(xcb_grab_pointer_reply(
        connection,
        xcb_grab_pointer(connection, 0, root, PointerEvents, XCB_GRAB_MODE_ASYNC,
                         XCB_GRAB_MODE_ASYNC, XCB_NONE, cursor_, XCB_CURRENT_TIME),
        nullptr));
    const bool pointerHeld = pointer != nullptr && pointer->status == XCB_GRAB_STATUS_SUCCESS;
    // The keyboard is asked for only once the pointer is held, so a refused pointer grab leaves
    // nothing to undo.
    const auto keyboard = pointerHeld
                              ? OwnReply(xcb_grab_keyboard_reply(
                                    connection,
                                    xcb_grab_keyboard(connection, 0, root, XCB_CURRENT_TIME,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                    nullptr))
                              : XcbReply<xcb_grab_keyboard_reply_t>();
    held_ = keyboard != nullptr && keyboard->status == XCB_GRAB_STATUS_SUCCESS;
    // The destructor releases grabs only when held_ is set, so a pointer grab without the keyboard
    // must be undone here.
    if (pointerHeld && !held_) {
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
}

X11Grabs::~X11Grabs() {
    if (held_) {
        xcb_ungrab_keyboard(connection_, XCB_CURRENT_TIME);
        xcb_ungrab_pointer(connection_, XCB_CURRENT_TIME);
    }
    // The cursor was created whether or not the grabs succeeded, so it is freed outside the
    // condition. The connection must still be open at this point.
    xcb_free_cursor(connection_, cursor_);
    xcb_flush(connection_);
}

X11Keys::X11Keys(xcb_connection_t *connection) {
    const xcb_setup_t *setup = xcb_get_setup(connection);
    first_ = setup->min_keycode;
    const auto mapping = OwnReply(xcb_get_keyboard_mapping_reply(
        connection,
        xcb_get_keyboard_mapping(connection, first_,
                                 static_cast<uint8_t>(setup->max_keycode - first_ + 1)),
        nullptr));
    // Without a reply symbols_ stays empty, and keyOf then answers Qt::Key_unknown for every
    // press.
    if (mapping != nullptr) {
        perCode_ = mapping->keysyms_per_keycode;
        const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
        symbols_.assign(symbols, symbols + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
    }
}

Qt::Key X11Keys::keyOf(const xcb_key_press_event_t &press) const {
    // The symbols lie in rows of perCode_ per key code. With first_ 8 and 7 symbols per code, code
    // 24 starts at (24 - 8) * 7 = 112.
    const auto index = static_cast<size_t>(press.detail - first_) * static_cast<size_t>(perCode_);
    // A code below first_ wraps round to a meaningless index, so it is tested separately.
    if (press.detail < first_ || index >= symbols_.size()) {
        return Qt::Key_unknown;
    }
    // Where + takes Shift on a key of another symbol (";" on a Japanese keyboard), the key's
    // shifted symbol names it.
    if ((press.state & XCB_MOD_MASK_SHIFT) != 0 && perCode_ > 1 && symbols_[index + 1] == 0x002b) {
        return Qt::Key_Plus;
    }
    // The key's own symbol, without Shift or Num Lock: the pick reads Shift itself.
    switch (symbols_[index]) {
    case 0xff1b: // Escape
        return Qt::Key_Escape;
    case 0xff0d: // Return
        return Qt::Key_Return;
    case 0xff8d: // KP_Enter
        return Qt::Key_Enter;
    case 0x0020: // space
        return Qt::Key_Space;
    // Num Lock is not consulted, so a keypad key whose first symbol is an arrow acts as that arrow
    // either way.
    case 0xff51: // Left
    case 0xff96: // KP_Left
        return Qt::Key_Left;
    case 0xff52: // Up
    case 0xff97: // KP_Up
        return Qt::Key_Up;
    case 0xff53: // Right
    case 0xff98: // KP_Right
        return Qt::Key_Right;
    case 0xff54: // Down
    case 0xff99: // KP_Down
        return Qt::Key_Down;
    // Shift does not change the symbol read here, so the lower-case one also serves for Shift+C.
    case 0x0063: // c
        return Qt::Key_C;
    case 0x002b: // plus
    case 0xffab: // KP_Add
        return Qt::Key_Plus;
    case 0x003d: // equal, which holds + on some keyboards
        return Qt::Key_Equal;
    case 0x002d: // minus
    case 0xffad: // KP_Subtract
        return Qt::Key_Minus;
    case 0x0031: // 1 to 5
    case 0x0032:
    case 0x0033:
    case 0x0034:
    case 0x0035:
        // Both ranges run in step: 0x0033 is 2 past 0x0031 and gives Qt::Key_3.
        return static_cast<Qt::Key>(Qt::Key_1 + (symbols_[index] - 0x0031));
    default:
        return Qt::Key_unknown;
    }
}

// Other state bits, such as Caps Lock, Num Lock and held buttons, are dropped.
Qt::KeyboardModifiers X11Keys::modifiersOf(uint16_t state) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, (state & XCB_MOD_MASK_SHIFT) != 0);
    modifiers.setFlag(Qt::ControlModifier, (state & XCB_MOD_MASK_CONTROL) != 0);
    return modifiers;
}

} // namespace tinctara

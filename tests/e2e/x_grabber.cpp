// x_grabber pointer|keyboard: holds that grab on the X display, as another program may, prints
// "grabbed" once the server has granted it and keeps it until stopped.
// x_grabber keyboard-until-regrab: holds the keyboard grab, prints "grabbed", and lets it go when
// another client grabs the pointer for the second time (a window of its own under the pointer is
// told of each grab): as a desktop lets go of the keys of the shortcut that started a program a
// moment after the program first asked for both grabs. A program that asked once has given up.
// x_grabber close WINDOW: asks the window to close, as its frame's close button does.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Interns the name in one round trip. With only_if_exists 0 the server creates an atom it does not
// know yet, so XCB_ATOM_NONE comes back only when the request got no reply.
xcb_atom_t Atom(xcb_connection_t *connection, const char *name) {
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

int Close(xcb_connection_t *connection, xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    // A round trip before the connection ends: a server busy with other clients may otherwise
    // drop the request along with the connection that sent it.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return 0;
}

// Any word other than pointer asks for the keyboard, so main has to filter the words first.
// Waiting for the reply is what tells a granted grab from one refused because another client holds
// it.
bool Grab(xcb_connection_t *connection, xcb_window_t root, const std::string &what) {
    if (what == "pointer") {
        xcb_grab_pointer_reply_t *reply = xcb_grab_pointer_reply(
            connection,
            xcb_grab_pointer(connection, 0, root, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                             XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
            nullptr);
        const bool granted = reply != nullptr && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
        return granted;
    }
    xcb_grab_keyboard_reply_t *reply =
        xcb_grab_keyboard_reply(connection,
                                xcb_grab_keyboard(connection, 0, root, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                                nullptr);
    const bool granted = reply != nullptr && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    return granted;
}

} // namespace

int main(int argc, char *argv[]) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (!(what == "pointer" || what == "keyboard" || what == "keyboard-until-regrab" ||
          (what == "close" && argc > 2))) {
        std::fprintf(stderr, "usage: %s pointer|keyboard|keyboard-until-regrab|close WINDOW\n",
                     argv[0]);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    if (what == "close") {
        return Close(connection, static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)));
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const bool untilGrab = what == "keyboard-until-regrab";
    xcb_window_t watcher = XCB_NONE;
    int grabsSeen = 0;
    if (untilGrab) {
        // Unseen, over the whole screen: a grab of the pointer takes it out of this window.
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        watcher = xcb_generate_id(connection);
        const uint32_t values[] = {1, XCB_EVENT_MASK_LEAVE_WINDOW};
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, watcher, root, 0, 0,
                          screen->width_in_pixels, screen->height_in_pixels, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_map_window(connection, watcher);
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
    if (!Grab(connection, root, untilGrab ? "keyboard" : what)) {
        std::fprintf(stderr, "the %s grab was refused\n", what.c_str());
        return 1;
    }
    std::printf("grabbed\n");
    std::fflush(stdout);
    // Held until whoever started it stops it, which ends the connection and the grab.
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        if (watcher != XCB_NONE && (event->response_type & ~0x80) == XCB_LEAVE_NOTIFY &&
            reinterpret_cast<xcb_leave_notify_event_t *>(event)->mode == XCB_NOTIFY_MODE_GRAB &&
            ++grabsSeen == 2) {
            xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
            xcb_destroy_window(connection, watcher);
            xcb_flush(connection);
            watcher = XCB_NONE;
        }
        std::free(event);
    }
    return 0;
}

// tinctara_hostile_owner MODE [WINDOW X Y]: owns the CLIPBOARD of $DISPLAY and misbehaves, for
// the window to stay responsive against. Prints "ready" once it owns it, then the name of every
// target it is asked for, a line each. MODE "silent" never answers; "huge-targets" offers a
// TARGETS list of 200 000 atoms, refuses application/x-color and gives "#123456" as
// UTF8_STRING; "bad-x-color" gives "red" as application/x-color and "#123456" as UTF8_STRING;
// "stalled-incr" starts every transfer in parts (INCR) and never sends one; "text-everywhere TEXT"
// gives TEXT under every target asked for, TARGETS and application/x-color too, typed as the
// target, as xclip gives its text. "silent-drag" owns
// the drag's selection instead, drags x-color and text over the window at the screen point,
// drops them there once the window has answered, and never answers a request for the data.
// Ends when another client takes the selection.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t HugeTargets = 200000;

xcb_connection_t *connection;

xcb_atom_t Atom(const char *name) {
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

void PrintAtomName(xcb_atom_t atom) {
    xcb_get_atom_name_reply_t *reply =
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr);
    if (reply != nullptr) {
        std::printf("%.*s\n", xcb_get_atom_name_name_length(reply), xcb_get_atom_name_name(reply));
        std::free(reply);
    }
    std::fflush(stdout);
}

void Put(const xcb_selection_request_event_t *request, xcb_atom_t type, uint8_t format,
         uint32_t count, const void *data) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request->requestor, request->property,
                        type, format, count, data);
}

// Answers the request as the mode says, with the mode's text: true when it gave the property,
// false to refuse.
bool Answer(const char *mode, const char *text, const xcb_selection_request_event_t *request) {
    static xcb_atom_t targets, xColor, utf8, incr;
    if (targets == XCB_ATOM_NONE) {
        targets = Atom("TARGETS");
        xColor = Atom("application/x-color");
        utf8 = Atom("UTF8_STRING");
        incr = Atom("INCR");
    }
    if (std::strcmp(mode, "text-everywhere") == 0) {
        Put(request, request->target, 8, static_cast<uint32_t>(std::strlen(text)), text);
        return true;
    }
    if (std::strcmp(mode, "stalled-incr") == 0) {
        const uint32_t size = 7;
        Put(request, incr, 32, 1, &size);
        return true;
    }
    if (std::strcmp(mode, "huge-targets") == 0 && request->target == targets) {
        std::vector<xcb_atom_t> list(HugeTargets);
        for (uint32_t i = 0; i < HugeTargets; ++i) {
            // The predefined atoms, over and over: each one a round trip to name.
            list[i] = 1 + i % 68;
        }
        list[0] = utf8;
        Put(request, XCB_ATOM_ATOM, 32, HugeTargets, list.data());
        return true;
    }
    if (request->target == utf8) {
        Put(request, utf8, 8, 7, "#123456");
        return true;
    }
    if (std::strcmp(mode, "bad-x-color") == 0 && request->target == xColor) {
        Put(request, xColor, 8, 3, "red");
        return true;
    }
    return false;
}

void SendXdnd(xcb_window_t target, const char *message, uint32_t l0, uint32_t l1, uint32_t l2,
              uint32_t l3, uint32_t l4) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = target;
    event.type = Atom(message);
    event.data.data32[0] = l0;
    event.data.data32[1] = l1;
    event.data.data32[2] = l2;
    event.data.data32[3] = l3;
    event.data.data32[4] = l4;
    xcb_send_event(connection, 0, target, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
}

// Enters the target window and moves to the screen point, as a drag's source tells it.
void DragOver(xcb_window_t source, xcb_window_t target, uint32_t x, uint32_t y) {
    constexpr uint32_t XdndVersion = 5;
    SendXdnd(target, "XdndEnter", source, XdndVersion << 24, Atom("application/x-color"),
             Atom("UTF8_STRING"), Atom("text/plain;charset=utf-8"));
    SendXdnd(target, "XdndPosition", source, 0, x << 16 | y, XCB_CURRENT_TIME,
             Atom("XdndActionCopy"));
}

} // namespace

int main(int argc, char *argv[]) {
    const bool drag = argc == 5 && std::strcmp(argv[1], "silent-drag") == 0;
    const bool texted = argc == 3 && std::strcmp(argv[1], "text-everywhere") == 0;
    if (argc != 2 && !drag && !texted) {
        std::fprintf(stderr, "usage: tinctara_hostile_owner silent|huge-targets|bad-x-color|"
                             "stalled-incr | text-everywhere TEXT | silent-drag WINDOW X Y\n");
        return 2;
    }
    const char *text = texted ? argv[2] : "";
    const char *mode = drag ? "silent" : argv[1];
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "tinctara_hostile_owner: cannot open the display\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = Atom(drag ? "XdndSelection" : "CLIPBOARD");
    xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, clipboard), nullptr);
    if (owner == nullptr || owner->owner != window) {
        std::fprintf(stderr, "tinctara_hostile_owner: cannot own the clipboard\n");
        return 1;
    }
    std::free(owner);
    std::printf("ready\n");
    std::fflush(stdout);
    const auto target = drag ? static_cast<xcb_window_t>(std::strtoul(argv[2], nullptr, 0)) : 0;
    if (drag) {
        DragOver(window, target, std::strtoul(argv[3], nullptr, 0),
                 std::strtoul(argv[4], nullptr, 0));
    }

    xcb_generic_event_t *event;
    while ((event = xcb_wait_for_event(connection)) != nullptr) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_CLEAR) {
            std::free(event);
            break;
        }
        // The window's answer to the position: drop there.
        if (type == XCB_CLIENT_MESSAGE && drag &&
            reinterpret_cast<xcb_client_message_event_t *>(event)->type == Atom("XdndStatus")) {
            SendXdnd(target, "XdndDrop", window, 0, XCB_CURRENT_TIME, 0, 0);
        }
        if (type == XCB_SELECTION_REQUEST) {
            const auto *request = reinterpret_cast<const xcb_selection_request_event_t *>(event);
            PrintAtomName(request->target);
            if (std::strcmp(mode, "silent") != 0) {
                xcb_selection_notify_event_t notify{};
                notify.response_type = XCB_SELECTION_NOTIFY;
                notify.time = request->time;
                notify.requestor = request->requestor;
                notify.selection = request->selection;
                notify.target = request->target;
                notify.property =
                    Answer(mode, text, request) ? request->property : xcb_atom_t{XCB_ATOM_NONE};
                xcb_send_event(connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char *>(&notify));
            }
            xcb_flush(connection);
        }
        std::free(event);
    }
    xcb_disconnect(connection);
    return 0;
}

#include "X11ColourReading.h"

#include "desktop/QtRgb.h"
#include "desktop/X11Connection.h"

#include <QGuiApplication>
#include <QString>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tinctara {
namespace {

// More than any colour text needs; a source that sends more holds no colour.
constexpr int MaxBytes = 1 << 24;

// Atoms are the server's to answer, never the selection owner's, so asking waits for no one.
std::vector<uint32_t> Atoms(xcb_connection_t *connection,
                            std::initializer_list<const char *> names) {
    // The requests all go out before the first reply is awaited, so seven names cost about one
    // round trip instead of seven.
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (const char *name : names) {
        cookies.push_back(
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name));
    }
    std::vector<uint32_t> atoms;
    for (xcb_intern_atom_cookie_t cookie : cookies) {
        const XcbReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr));
        // A failed lookup still adds an entry, so each atom keeps the index of its name, which the
        // constructor counts on.
        atoms.push_back(reply ? reply->atom : uint32_t{XCB_ATOM_NONE});
    }
    return atoms;
}

std::optional<HandedColour> FromUtf8(const QByteArray &bytes, uint8_t) {
    return ColourFromText(QString::fromUtf8(bytes));
}

std::optional<HandedColour> FromLatin1(const QByteArray &bytes, uint8_t) {
    return ColourFromText(QString::fromLatin1(bytes));
}

// Printable ASCII and blanks alone: what an owner that answers every target with its text (as
// xclip does) gives, never the 16-bit fields of a colour, whose alpha is 0xFFFF when opaque.
bool IsText(const QByteArray &bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) {
        return (byte >= ' ' && byte <= '~') || byte == '\t' || byte == '\n' || byte == '\r';
    });
}

// An x-color is written in 16-bit units; eight bytes of text in 8-bit ones are the owner's text
// under a name it does not hold, and the text target reads them as text.
std::optional<HandedColour> FromXColor(const QByteArray &bytes, uint8_t format) {
    if (format != 16 && IsText(bytes)) {
        return std::nullopt;
    }
    if (const std::optional<QColor> colour = ColourFromXColor(bytes)) {
        return RgbFromQColor(*colour);
    }
    return std::nullopt;
}

} // namespace

// False means no X connection and an answer not called, so the caller reads another way. True
// means the answer has been taken over; where nobody owns the selection it is called before this
// returns.
bool X11ColourReading::start(const char *selection, uint32_t requestor, QObject *context,
                             ColourAnswer answer) {
    xcb_connection_t *connection = X11Connection();
    if (connection == nullptr) {
        return false;
    }
    const uint32_t atom = Atoms(connection, {selection}).front();
    const XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom), nullptr));
    if (!owner || owner->owner == XCB_NONE) {
        answer(std::nullopt);
        return true;
    }
    new X11ColourReading(connection, atom, requestor, context, std::move(answer));
    return true;
}

X11ColourReading::X11ColourReading(xcb_connection_t *connection, uint32_t selection,
                                   uint32_t requestor, QObject *context, ColourAnswer answer)
    : QObject(context), connection_(connection), selection_(selection), window_(requestor),
      ownWindow_(requestor == OwnWindow), answer_(std::move(answer)) {
    const std::vector<uint32_t> atoms =
        Atoms(connection, {"INCR", XColorType, "UTF8_STRING", "STRING", "TINCTARA_X_COLOR",
                           "TINCTARA_UTF8_TEXT", "TINCTARA_LATIN1_TEXT"});
    incrType_ = atoms[0];
    // The order is the preference. The last argument says whether data that was given settles the
    // matter even without a colour: x-color bytes of a wrong length fall through to the text, but
    // a UTF-8 text without a colour keeps Latin-1 from being tried.
    steps_.emplace_back(atoms[1], atoms[4], FromXColor, false);
    steps_.emplace_back(atoms[2], atoms[5], FromUtf8, true);
    steps_.emplace_back(atoms[3], atoms[6], FromLatin1, true);
    if (ownWindow_) {
        // A window of its own receives the answers, so that none is mistaken for Qt's.
        window_ = xcb_generate_id(connection);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        // The parts of an INCR transfer are announced only by property changes, so the window must
        // select them.
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
    }
    qGuiApp->installNativeEventFilter(this);
    bound_.setSingleShot(true);
    connect(&bound_, &QTimer::timeout, this, [this] { end(std::nullopt); });
    // The timer is not restarted, so the three targets and all their parts share one 2000 ms.
    bound_.start(ReadingBoundMs);
    for (const Step &step : steps_) {
        xcb_convert_selection(connection, window_, selection_, step.target, step.property,
                              XCB_CURRENT_TIME);
    }
    xcb_flush(connection);
}

X11ColourReading::~X11ColourReading() {
    qGuiApp->removeNativeEventFilter(this);
    // Destroying the window takes its properties along; a requestor's window lives on, so answers
    // left there are deleted one by one.
    if (ownWindow_) {
        xcb_destroy_window(connection_, window_);
    } else {
        for (const Step &step : steps_) {
            xcb_delete_property(connection_, window_, step.property);
        }
    }
    xcb_flush(connection_);
}

X11ColourReading::Step *X11ColourReading::stepWithProperty(uint32_t property) {
    for (Step &step : steps_) {
        if (step.property == property) {
            return &step;
        }
    }
    return nullptr;
}

bool X11ColourReading::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
    if (eventType != "xcb_generic_event_t" || answer_ == nullptr) {
        return false;
    }
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event sent by a client, as a selection owner's notify is: 0x9f becomes
    // 0x1f, XCB_SELECTION_NOTIFY.
    switch (event->response_type & 0x7f) {
    case XCB_SELECTION_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
        if (notify->requestor != window_ || notify->selection != selection_) {
            return false;
        }
        takeNotify(notify->target, notify->property);
        return true;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        Step *step = notify->window == window_ ? stepWithProperty(notify->atom) : nullptr;
        if (step == nullptr) {
            return false;
        }
        // Reading a part deletes the property, which raises a change event too; only a new value
        // is a part. Changes before INCR has been seen are swallowed unread, since takeNotify()
        // fetches that data.
        if (step->incremental && !step->done && notify->state == XCB_PROPERTY_NEW_VALUE) {
            takeIncrementalPart(*step);
        }
        return true;
    }
    default:
        return false;
    }
}

void X11ColourReading::takeNotify(uint32_t target, uint32_t property) {
    if (property == XCB_NONE) {
        // A refusal names the target it refuses, or, from Qt's drag sources, none: those answer
        // in the order asked, so it is the earliest question still unanswered.
        const auto refused = std::find_if(steps_.begin(), steps_.end(), [target](const Step &s) {
            return !s.done && !s.incremental && (s.target == target || target == XCB_NONE);
        });
        if (refused != steps_.end()) {
            endStep(*refused, false);
        }
        return;
    }
    Step *step = stepWithProperty(property);
    if (step == nullptr || step->done || step->incremental) {
        return;
    }
    // The property holds the data, or INCR, which says it comes in parts.
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 1, window_, property,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, MaxBytes / 4),
                               nullptr));
    xcb_flush(connection_);
    if (!reply || reply->type == XCB_NONE || reply->bytes_after > 0) {
        endStep(*step, false);
    } else if (reply->type == incrType_) {
        step->incremental = true;
    } else {
        step->bytes = QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                                 xcb_get_property_value_length(reply.get()));
        step->format = reply->format;
        endStep(*step, true);
    }
}

void X11ColourReading::takeIncrementalPart(Step &step) {
    // Deleting each part asks for the next; an empty part is the end.
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 1, window_, step.property,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, MaxBytes / 4),
                               nullptr));
    xcb_flush(connection_);
    if (!reply) {
        endStep(step, false);
        return;
    }
    const int length = xcb_get_property_value_length(reply.get());
    if (length == 0) {
        endStep(step, true);
    } else if (reply->bytes_after > 0 || step.bytes.size() + length > MaxBytes) {
        endStep(step, false);
    } else {
        step.bytes.append(static_cast<const char *>(xcb_get_property_value(reply.get())), length);
        step.format = reply->format;
    }
}

void X11ColourReading::endStep(Step &step, bool given) {
    step.done = true;
    step.given = given;
    decide();
}

void X11ColourReading::decide() {
    for (const Step &step : steps_) {
        if (!step.done) {
            return;
        }
        if (!step.given) {
            continue;
        }
        if (const std::optional<HandedColour> colour = step.read(step.bytes, step.format);
            colour || step.endsWhenGiven) {
            end(colour);
            return;
        }
    }
    end(std::nullopt);
}

void X11ColourReading::end(std::optional<HandedColour> colour) {
    bound_.stop();
    // The answer may open a message box, whose event loop must not bring this reading back.
    const ColourAnswer answer = std::move(answer_);
    // A moved-from function has no specified state, so null is set explicitly for the test in
    // nativeEventFilter().
    answer_ = nullptr;
    // Deletion is deferred because the caller may be this object's own event filter or timer
    // handler, still on the stack.
    deleteLater();
    answer(colour);
}

} // namespace tinctara

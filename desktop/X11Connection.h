#pragma once

// Qt's own connection to the X server, which the parts that ask the server themselves share.

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace tinctara {

// Qt's connection to the X server; none where the program does not run on X11.
xcb_connection_t *X11Connection();

// A reply of the server's, which the caller frees.
struct FreeXcbReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename T> using XcbReply = std::unique_ptr<T, FreeXcbReply>;

template <typename T> XcbReply<T> OwnReply(T *reply) {
    return XcbReply<T>(reply);
}

} // namespace tinctara

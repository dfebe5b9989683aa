/*
 * Connects a stream socket to a local or TCP server and moves exact numbers of bytes over it.
 * connectLocal and connectTcp prepare addresses for connectTo, which owns the descriptor; send and
 * receive need a successful connect first. Before connecting, and before each pass of their loops,
 * arm sets the socket's timeouts to what is left until the deadline, so slow steps share one
 * allowance instead of each getting a fresh one.
 */
#include "DeadlineSocket.h"

#include <cerrno>
#include <cstring>

#include <netdb.h>
#include <sys/un.h>
#include <unistd.h>

namespace tinctara {
namespace {

// A call cut short by the socket's timeout reports it in one of these.
int Normalised(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINPROGRESS ? ETIMEDOUT : error;
}

} // namespace

DeadlineSocket::~DeadlineSocket() {
    if (descriptor_ != -1) {
        close(descriptor_);
    }
}

bool DeadlineSocket::arm() const {
    using namespace std::chrono;
    const auto left = duration_cast<microseconds>(deadline_ - steady_clock::now());
    // Must return before the timeouts are set: a timeval of zero means no timeout, so a spent
    // deadline would let the next call block for ever.
    if (left.count() <= 0) {
        return false;
    }
    // Blocking connect, send and receive each give up after these.
    const timeval timeout{static_cast<time_t>(left.count() / 1000000),
                          static_cast<suseconds_t>(left.count() % 1000000)};
    return setsockopt(descriptor_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout) == 0 &&
           setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) == 0;
}

int DeadlineSocket::connectTo(int domain, const sockaddr *address, socklen_t length) {
    // Each attempt gets a new socket. A failed one stays in descriptor_ until the next attempt or
    // the destructor closes it.
    if (descriptor_ != -1) {
        close(descriptor_);
    }
    descriptor_ = socket(domain, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor_ == -1) {
        return errno;
    }
    if (!arm()) {
        return ETIMEDOUT;
    }
    return connect(descriptor_, address, length) == 0 ? 0 : Normalised(errno);
}

int DeadlineSocket::connectLocal(const std::string &path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name starts with a zero byte and is not a file.
    const size_t start = abstract ? 1 : 0;
    // Keeps a byte for the terminating zero: where sun_path has 108 bytes, a file path may have
    // 107.
    if (start + path.size() >= sizeof address.sun_path) {
        return ENAMETOOLONG;
    }
    std::memcpy(address.sun_path + start, path.data(), path.size());
    // The length counts a path's closing zero but nothing after an abstract name, where a further
    // zero would be part of the name.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start +
                                               path.size() + (abstract ? 0 : 1));
    return connectTo(AF_UNIX, reinterpret_cast<const sockaddr *>(&address), length);
}

int DeadlineSocket::connectTcp(const std::string &host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return UnknownHost;
    }
    int error = EHOSTUNREACH;
    // Tries the host's addresses in turn until one connects. A timeout ends the search too, since
    // no time is left for the others.
    for (const addrinfo *entry = found; entry != nullptr && error != 0 && error != ETIMEDOUT;
         entry = entry->ai_next) {
        error = connectTo(entry->ai_family, entry->ai_addr, entry->ai_addrlen);
    }
    freeaddrinfo(found);
    return error;
}

int DeadlineSocket::send(const void *data, size_t size) {
    const auto *bytes = static_cast<const char *>(data);
    while (size > 0) {
        if (!arm()) {
            return ETIMEDOUT;
        }
        // A peer that has gone must not end the program with SIGPIPE.
        const ssize_t sent = ::send(descriptor_, bytes, size, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) {
                // Goes back through arm, so an interrupted call resumes with the time that
                // remains.
                continue;
            }
            return errno == EPIPE ? Closed : Normalised(errno);
        }
        bytes += sent;
        size -= static_cast<size_t>(sent);
    }
    return 0;
}

// Succeeds only when all of size has arrived; after any other result the buffer may be partly
// filled.
int DeadlineSocket::receive(void *data, size_t size) {
    auto *bytes = static_cast<char *>(data);
    while (size > 0) {
        if (!arm()) {
            return ETIMEDOUT;
        }
        const ssize_t received = recv(descriptor_, bytes, size, 0);
        if (received == 0) {
            return Closed;
        }
        if (received < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno == ECONNRESET ? Closed : Normalised(errno);
        }
        bytes += received;
        size -= static_cast<size_t>(received);
    }
    return 0;
}

bool DeadlineSocket::peer(sockaddr_storage &address) const {
    socklen_t length = sizeof address;
    return getpeername(descriptor_, reinterpret_cast<sockaddr *>(&address), &length) == 0;
}

} // namespace tinctara

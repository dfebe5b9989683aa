#pragma once

// A stream socket whose every call gives up at one deadline, so that a server that accepts and
// never answers cannot hold the program.

#include <chrono>
#include <string>

#include <sys/socket.h>

namespace tinctara {

class DeadlineSocket {
public:
    using Deadline = std::chrono::steady_clock::time_point;
    // What a call returns besides 0 and an errno value: the peer closed the connection.
    static constexpr int Closed = -1;
    // connectTcp's host has no address.
    static constexpr int UnknownHost = -2;

    explicit DeadlineSocket(Deadline deadline) : deadline_(deadline) {}
    ~DeadlineSocket();
    DeadlineSocket(const DeadlineSocket &) = delete;
    DeadlineSocket &operator=(const DeadlineSocket &) = delete;

    // Each returns 0, Closed, UnknownHost or an errno value; ETIMEDOUT once the deadline has
    // passed. A failed connect leaves the socket ready for another.
    int connectLocal(const std::string &path, bool abstract);
    int connectTcp(const std::string &host, int port);
    int send(const void *data, size_t size);
    int receive(void *data, size_t size);

    // The connected peer's address, for picking the X authorisation that belongs to it.
    bool peer(sockaddr_storage &address) const;

private:
    // Bounds the next blocking call by the time left; false when none is.
    bool arm() const;
    int connectTo(int domain, const sockaddr *address, socklen_t length);

    Deadline deadline_;
    int descriptor_ = -1;
};

} // namespace tinctara

#include "DisplayProbe.h"

#include "CommandLineTexts.h"
#include "Quoted.h"

#include <X11/Xauth.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <netinet/in.h>
#include <unistd.h>

namespace tinctara {
namespace {

constexpr int XTcpPort = 6000;
// Address families of Xauthority entries besides Xauth.h's FamilyLocal, as X.h numbers them
// (X.h itself defines macros such as None and Success that clash with other code).
constexpr unsigned short FamilyIPv4 = 0;
constexpr unsigned short FamilyIPv6 = 6;
constexpr const char *Cookie = "MIT-MAGIC-COOKIE-1";

struct AuthDeleter {
    void operator()(Xauth *auth) const { XauDisposeAuth(auth); }
};
using AuthEntry = std::unique_ptr<Xauth, AuthDeleter>;

// The Xauthority entry libxcb would send to this peer: it asks for the same two kinds in the
// same order, by the peer's address as the entries record it.
AuthEntry BestAuth(const sockaddr_storage &peer, int display) {
    unsigned short family = FamilyLocal;
    std::string address;
    if (peer.ss_family == AF_INET) {
        const auto &inet = reinterpret_cast<const sockaddr_in &>(peer);
        if (ntohl(inet.sin_addr.s_addr) >> 24 != 127) {
            family = FamilyIPv4;
            address.assign(reinterpret_cast<const char *>(&inet.sin_addr), 4);
        }
    } else if (peer.ss_family == AF_INET6) {
        const auto &inet6 = reinterpret_cast<const sockaddr_in6 &>(peer);
        if (!IN6_IS_ADDR_LOOPBACK(&inet6.sin6_addr)) {
            family = FamilyIPv6;
            address.assign(reinterpret_cast<const char *>(&inet6.sin6_addr), 16);
        }
    }
    if (family == FamilyLocal) {
        std::array<char, 256> host{};
        gethostname(host.data(), host.size() - 1);
        address = host.data();
    }
    const std::string number = std::to_string(display);
    std::array<char, 20> xdm{"XDM-AUTHORIZATION-1"};
    std::array<char, 19> cookie{"MIT-MAGIC-COOKIE-1"};
    std::array<char *, 2> names{xdm.data(), cookie.data()};
    const std::array<int, 2> lengths{19, 18};
    return AuthEntry(XauGetBestAuthByAddr(family, static_cast<unsigned>(address.size()),
                                          address.data(), static_cast<unsigned>(number.size()),
                                          number.data(), 2, names.data(), lengths.data()));
}

void AppendCard16(std::vector<char> &bytes, size_t value) {
    bytes.push_back(static_cast<char>(value >> 8 & 0xff));
    bytes.push_back(static_cast<char>(value & 0xff));
}

void AppendPadded(std::vector<char> &bytes, const char *data, size_t size) {
    bytes.insert(bytes.end(), data, data + size);
    bytes.resize(bytes.size() + (4 - size % 4) % 4);
}

// The connection setup in the most significant byte first order, protocol 11.0.
std::vector<char> SetupRequest(const char *name, size_t nameSize, const char *data,
                               size_t dataSize) {
    std::vector<char> bytes{'B', 0, 0, 11, 0, 0};
    AppendCard16(bytes, nameSize);
    AppendCard16(bytes, dataSize);
    bytes.insert(bytes.end(), {0, 0});
    AppendPadded(bytes, name, nameSize);
    AppendPadded(bytes, data, dataSize);
    return bytes;
}

// A server's reason as one line of plain text, however it was sent.
QString ReasonText(const std::vector<char> &bytes) {
    constexpr size_t Longest = 120;
    QString text;
    for (const char byte : bytes) {
        if (byte == '\n' || byte == '\0' || text.size() == Longest) {
            break;
        }
        text += byte >= ' ' && byte <= '~' ? QChar(byte) : QChar('?');
    }
    return text.trimmed().isEmpty()
               ? CommandLineText(QT_TRANSLATE_NOOP("CommandLine", "no reason given"))
               : text.trimmed();
}

} // namespace

ProbeOutcome ProbeXDisplay(const QString &display, DeadlineSocket::Deadline deadline,
                           ProbeDepth depth) {
    const QByteArray name = display.toLocal8Bit();
    char *parsedHost = nullptr;
    int number = 0;
    if (xcb_parse_display(name.constData(), &parsedHost, &number, nullptr) == 0) {
        return {ProbeOutcome::Kind::Refused,
                CommandLineText(
                    QT_TRANSLATE_NOOP("CommandLine",
                                      "cannot connect to the X display %1: not a display name"))
                    .arg(Quoted(display))};
    }
    const std::string host = parsedHost;
    std::free(parsedHost);

    DeadlineSocket socket(deadline);
    int error = 0;
    if (host.empty() || host == "unix") {
        // As libxcb: the abstract socket first, then the file.
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        error = socket.connectLocal(path, true);
        if (error != 0 && error != ETIMEDOUT) {
            error = socket.connectLocal(path, false);
        }
    } else {
        error = socket.connectTcp(host, XTcpPort + number);
    }
    sockaddr_storage peer{};
    if (error == 0 && !socket.peer(peer)) {
        error = errno;
    }
    if (error != 0) {
        return ConnectionFailure("X", display, error);
    }
    if (depth == ProbeDepth::Socket) {
        return {ProbeOutcome::Kind::Connected, {}};
    }

    const AuthEntry auth = BestAuth(peer, number);
    // A kind libxcb sends and this check cannot (XDM-AUTHORIZATION-1 is computed from the time
    // and the connection): the setup goes without, and only the server's silence counts.
    const bool cookie = auth && auth->name_length == std::strlen(Cookie) &&
                        std::memcmp(auth->name, Cookie, auth->name_length) == 0;
    const std::vector<char> request =
        cookie ? SetupRequest(auth->name, auth->name_length, auth->data, auth->data_length)
               : SetupRequest(nullptr, 0, nullptr, 0);
    std::array<unsigned char, 8> header{};
    error = socket.send(request.data(), request.size());
    if (error == 0) {
        error = socket.receive(header.data(), header.size());
    }
    if (error != 0) {
        return ConnectionFailure("X", display, error);
    }
    constexpr unsigned char SetupFailed = 0;
    constexpr unsigned char SetupDone = 1;
    constexpr unsigned char SetupAuthenticate = 2;
    if (header[0] != SetupFailed && header[0] != SetupDone && header[0] != SetupAuthenticate) {
        return {
            ProbeOutcome::Kind::Refused,
            CommandLineText(
                QT_TRANSLATE_NOOP("CommandLine", "the X display %1 does not answer as an X server"))
                .arg(Quoted(display))};
    }
    // The rest of the reply follows, its length counted in 4-byte units; libxcb waits for all of
    // it, so a server that stalls inside it is as silent as one that never starts.
    const size_t additional = (size_t{header[6]} << 8 | header[7]) * 4;
    std::vector<char> rest(additional);
    error = socket.receive(rest.data(), rest.size());
    if (error != 0 && (error != DeadlineSocket::Closed || header[0] == SetupDone)) {
        return ConnectionFailure("X", display, error);
    }
    if (header[0] == SetupDone || (!cookie && auth)) {
        return {ProbeOutcome::Kind::Answered, {}};
    }
    // A failure gives the reason's own length in the second byte; a server that closed the
    // connection inside the reason gave none.
    std::vector<char> reason = error == 0 ? std::move(rest) : std::vector<char>{};
    if (header[0] == SetupFailed && header[1] < reason.size()) {
        reason.resize(header[1]);
    }
    return {ProbeOutcome::Kind::Refused,
            CommandLineText(
                QT_TRANSLATE_NOOP("CommandLine", "the X display %1 refused the connection: %2"))
                .arg(Quoted(display), ReasonText(reason))};
}

} // namespace tinctara

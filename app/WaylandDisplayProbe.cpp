#include "DisplayProbe.h"

#include "CommandLineTexts.h"
#include "Quoted.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace tinctara {
namespace {

// The wire protocol's fixed objects and codes: the display is object 1, and the callback this
// check creates is the first id a client may choose.
constexpr uint32_t DisplayObject = 1;
constexpr uint32_t CallbackObject = 2;
constexpr uint32_t SyncRequest = 0;
constexpr uint32_t ErrorEvent = 0;
constexpr uint32_t DoneEvent = 0;
// Words are in the machine's own order; a message is at most 4096 bytes.
constexpr uint32_t LongestMessage = 4096;

// An error event's message: object, code, then the string as length (with its zero) and bytes.
QString ErrorMessage(const std::vector<uint32_t> &body) {
    if (body.size() < 3) {
        return CommandLineText(QT_TRANSLATE_NOOP("CommandLine", "no reason given"));
    }
    const auto *text = reinterpret_cast<const char *>(body.data() + 3);
    const size_t room = (body.size() - 3) * sizeof(uint32_t);
    const size_t length = std::min<size_t>({body[2] > 0 ? body[2] - 1 : 0, room, 120});
    return QString::fromUtf8(text, static_cast<qsizetype>(length));
}

} // namespace

ProbeOutcome ProbeWaylandDisplay(const QString &display, const QString &socketPath,
                                 DeadlineSocket::Deadline deadline, ProbeDepth depth) {
    DeadlineSocket socket(deadline);
    int error = socket.connectLocal(socketPath.toStdString(), false);
    if (error == 0 && depth == ProbeDepth::Socket) {
        return {ProbeOutcome::Kind::Connected, {}};
    }
    // wl_display.sync: the compositor answers with the callback's done event once it has
    // handled every request before it.
    const std::array<uint32_t, 3> sync{DisplayObject, 12u << 16 | SyncRequest, CallbackObject};
    if (error == 0) {
        error = socket.send(sync.data(), sizeof sync);
    }
    while (error == 0) {
        std::array<uint32_t, 2> header{};
        error = socket.receive(header.data(), sizeof header);
        const uint32_t size = header[1] >> 16;
        if (error != 0) {
            break;
        }
        if (size < sizeof header || size > LongestMessage || size % 4 != 0) {
            return {ProbeOutcome::Kind::Refused,
                    CommandLineText(
                        QT_TRANSLATE_NOOP("CommandLine",
                                          "the Wayland display %1 does not answer as a compositor"))
                        .arg(Quoted(display))};
        }
        std::vector<uint32_t> body((size - sizeof header) / 4);
        error = socket.receive(body.data(), body.size() * 4);
        const uint32_t opcode = header[1] & 0xffff;
        if (error == 0 && header[0] == CallbackObject && opcode == DoneEvent) {
            return {ProbeOutcome::Kind::Answered, {}};
        }
        if (error == 0 && header[0] == DisplayObject && opcode == ErrorEvent) {
            return {ProbeOutcome::Kind::Refused,
                    CommandLineText(
                        QT_TRANSLATE_NOOP("CommandLine",
                                          "the Wayland display %1 refused the connection: %2"))
                        .arg(Quoted(display), ErrorMessage(body))};
        }
    }
    return ConnectionFailure("Wayland", display, error);
}

} // namespace tinctara

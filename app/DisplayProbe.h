#pragma once

// Before Qt connects to a display, the program tries the display's socket: a display that is
// missing or refuses is told in one line at once. Only when Qt's own connection fails, or does
// not come up in time, is the display asked for its answer, bounded in time: Qt's platform
// plugins wait for ever on a server that accepts and never answers, and explain a refusal in
// several lines that name the wrong cause.

#include "DeadlineSocket.h"

#include <QString>

namespace tinctara {

// How long a display may take to answer.
inline constexpr int AnswerSeconds = 5;

// How far a probe goes: to the connected socket, or on to the server's answer.
enum class ProbeDepth { Socket, Answer };

struct ProbeOutcome {
    // Connected: the socket took the connection, and the server was not asked.
    enum class Kind { Connected, Answered, Refused, Silent };
    Kind kind;
    // Why it was refused: the end of the line after "cannot open a window: ".
    QString reason;
};

// The X display as DISPLAY or -display names it: connected as Qt's libxcb connects, and to the
// depth of an answer with the same authorisation, up to the server's answer to the setup.
ProbeOutcome ProbeXDisplay(const QString &display, DeadlineSocket::Deadline deadline,
                           ProbeDepth depth);

// The Wayland compositor at its socket: connected, and to the depth of an answer asked for one
// round trip.
ProbeOutcome ProbeWaylandDisplay(const QString &display, const QString &socketPath,
                                 DeadlineSocket::Deadline deadline, ProbeDepth depth);

// The outcome of a connection to the "X" or "Wayland" display that ended with one of
// DeadlineSocket's results other than 0.
ProbeOutcome ConnectionFailure(const char *kind, const QString &display, int error);

} // namespace tinctara

#pragma once

// Before Qt connects to a display, the program connects itself and waits a bounded time for the
// server's first answer: Qt's platform plugins wait for ever on a server that accepts and never
// answers, and explain a refusal in several lines that name the wrong cause.

#include "DeadlineSocket.h"

#include <QString>

namespace tinctara {

// How long a display may take to answer.
inline constexpr int AnswerSeconds = 5;

struct ProbeOutcome {
    enum class Kind { Answered, Refused, Silent };
    Kind kind;
    // Why it was refused: the end of the line after "cannot open a window: ".
    QString reason;
};

// The X display as DISPLAY or -display names it: connected as Qt's libxcb connects, with the
// same authorisation, up to the server's answer to the connection setup.
ProbeOutcome ProbeXDisplay(const QString &display, DeadlineSocket::Deadline deadline);

// The Wayland compositor at its socket: connected and asked for one round trip.
ProbeOutcome ProbeWaylandDisplay(const QString &display, const QString &socketPath,
                                 DeadlineSocket::Deadline deadline);

// The outcome of a connection to the "X" or "Wayland" display that ended with one of
// DeadlineSocket's results other than 0.
ProbeOutcome ConnectionFailure(const char *kind, const QString &display, int error);

} // namespace tinctara

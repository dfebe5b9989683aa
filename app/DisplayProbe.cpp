#include "DisplayProbe.h"

#include "Quoted.h"
#include "desktop/DesktopTexts.h"
#include "window/Texts.h"

#include <cerrno>

namespace tinctara {

ProbeOutcome ConnectionFailure(const char *kind, const QString &display, int error) {
    const QString named = QString("the %1 display %2").arg(kind, Quoted(display));
    switch (error) {
    case ETIMEDOUT:
        return {ProbeOutcome::Kind::Silent,
                named + QString(" did not answer within %1 seconds").arg(AnswerSeconds)};
    case DeadlineSocket::Closed:
        return {ProbeOutcome::Kind::Refused, named + " closed the connection without answering"};
    case DeadlineSocket::UnknownHost:
        return {ProbeOutcome::Kind::Refused,
                "cannot connect to " + named + ": its host name has no address"};
    default:
        return {ProbeOutcome::Kind::Refused,
                "cannot connect to " + named + ": " + SystemErrorText(error)};
    }
}

} // namespace tinctara

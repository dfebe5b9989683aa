/*
 * Turns the failed result of a DeadlineSocket call into a probe's outcome: whether the display
 * counts as silent or as refusing, and the reason the user reads.
 */
#include "DisplayProbe.h"

#include "CommandLineTexts.h"
#include "Quoted.h"
#include "desktop/DesktopTexts.h"
#include "window/Texts.h"

#include <cerrno>

namespace tinctara {

// The error must not be 0, which would end in the default branch as a refusal. Closed and
// UnknownHost are negative, so they cannot clash with an errno value.
ProbeOutcome ConnectionFailure(const char *kind, const QString &display, int error) {
    //: %1: X or Wayland; %2: the display's quoted name
    const QString named = CommandLineText(QT_TRANSLATE_NOOP("CommandLine", "the %1 display %2"))
                              .arg(kind, Quoted(display));
    switch (error) {
    // Only this case is Silent: Unusable ends its search there, while after a refusal it tries the
    // next platform.
    case ETIMEDOUT:
        return {
            ProbeOutcome::Kind::Silent,
            CommandLineText(QT_TRANSLATE_NOOP("CommandLine", "%1 did not answer within %2 seconds"))
                .arg(named)
                .arg(AnswerSeconds)};
    case DeadlineSocket::Closed:
        return {ProbeOutcome::Kind::Refused,
                CommandLineText(
                    QT_TRANSLATE_NOOP("CommandLine", "%1 closed the connection without answering"))
                    .arg(named)};
    case DeadlineSocket::UnknownHost:
        return {
            ProbeOutcome::Kind::Refused,
            CommandLineText(QT_TRANSLATE_NOOP("CommandLine",
                                              "cannot connect to %1: its host name has no address"))
                .arg(named)};
    default:
        return {ProbeOutcome::Kind::Refused,
                CommandLineText(QT_TRANSLATE_NOOP("CommandLine", "cannot connect to %1: %2"))
                    .arg(named, SystemErrorText(error))};
    }
}

} // namespace tinctara

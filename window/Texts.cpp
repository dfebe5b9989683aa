#include "Texts.h"

#include "samples/SamplesTexts.h"

namespace tinctara {
namespace {

QString ReasonText(const LogFailureReason &reason) {
    using Cause = LogFailureReason::Cause;
    switch (reason.cause) {
    case Cause::SystemError:
        break;
    case Cause::NoFifoReader:
        return QStringLiteral("no process reads this FIFO");
    case Cause::WouldWait:
        return QStringLiteral("writing would wait for another process");
    case Cause::ShortWrite:
        return QStringLiteral("only %1 of %2 bytes written").arg(reason.written).arg(reason.size);
    case Cause::NoDateTimeForms:
        return QStringLiteral("ICU has no date and time formats");
    }
    return SystemErrorText(reason.error);
}

} // namespace

QString WindowCaption() {
    return QStringLiteral("Tinctara Ver  " TINCTARA_VERSION);
}

QString HexRefusalText(HexRefusal refusal) {
    switch (refusal) {
    case HexRefusal::Length:
        return QStringLiteral("文字の長さが６文字ではありません length not enough");
    case HexRefusal::Character:
        return QStringLiteral("入力値に不適切な文字があります not enough chr exists");
    case HexRefusal::None:
        break;
    }
    return {};
}

QString SampleLogFailureText(const SampleLogFailure &failure) {
    return QStringLiteral("サンプルログに書き込めません cannot write sample log: ") +
           QString::fromStdString(failure.file) + QStringLiteral(": ") + ReasonText(failure.reason);
}

// One message for every reason: each leaves the user the same thing to see to, the portal.
QString PickFailureText(PickFailure) {
    return QStringLiteral(
        "デスクトップポータルから色を受け取れません no colour from the desktop portal");
}

QString TerminalLine(const QString &message) {
    return QStringLiteral("tinctara: ") + message;
}

QString SwatchDescription(int red, int green, int blue, const QString &value, const QString &hex) {
    return QStringLiteral("Red %1, green %2, blue %3; 24-bit value %4; hex %5")
        .arg(red)
        .arg(green)
        .arg(blue)
        .arg(value, hex);
}

} // namespace tinctara

#include "Texts.h"

#include <cstring>

namespace tinctara {
namespace {

// strerror would follow LC_MESSAGES; the message must read the same everywhere.
QString SystemErrorText(int error) {
    const char *description = strerrordesc_np(error);
    return description != nullptr ? QString(description)
                                  : QStringLiteral("Unknown error %1").arg(error);
}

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

QString PickFailureText(PickFailure reason) {
    switch (reason) {
    case PickFailure::GrabRefused:
        return QStringLiteral("ほかのプログラムがポインタかキーボードを使用中です another program "
                              "holds the pointer or the keyboard");
    case PickFailure::ScreenUnreadable:
        return QStringLiteral("画面の色を読み取れません the screen's colours cannot be read");
    // Each of these leaves the user the same thing to see to, the portal.
    case PickFailure::NoPortal:
    case PickFailure::NoAnswer:
    case PickFailure::NoColour:
        break;
    }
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

/*
 * Turns values, ratios and failure codes into the finished sentences shown to the user. Each
 * function picks a source text, has it translated where it is marked for that, and only then fills
 * its numbered places, so a translation may put the places in another order. Two translation
 * contexts are in use: WindowText looks in "Texts", while the messages about picking name
 * "tinctara::Picking" themselves. The functions keep no state of their own, but they depend on the
 * translation installed at the moment of the call, so a string built earlier keeps its old
 * language.
 */
#include "Texts.h"

#include "desktop/ApplicationIdentity.h"
#include "desktop/ColourNameText.h"
#include "desktop/DesktopTexts.h"
#include "model/Contrast.h"

#include <QCoreApplication>
#include <QStringList>

namespace tinctara {
namespace {

// Gives the last part of the sample log message. Only SystemError uses reason.error, and only
// ShortWrite uses the two byte counts. With no default in the switch, a compiler can warn when a
// new Cause is left out; such a value would end at the system error text below.
QString ReasonText(const LogFailureReason &reason) {
    using Cause = LogFailureReason::Cause;
    switch (reason.cause) {
    case Cause::SystemError:
        break;
    case Cause::NoFifoReader:
        return WindowText(QT_TRANSLATE_NOOP("Texts", "no process reads this FIFO"));
    case Cause::WouldWait:
        return WindowText(QT_TRANSLATE_NOOP("Texts", "writing would wait for another process"));
    case Cause::ShortWrite:
        // Each arg call fills the lowest-numbered place left, so the bytes written must come
        // before the size: 10 and then 64 give "only 10 of 64 bytes written".
        return WindowText(QT_TRANSLATE_NOOP("Texts", "only %1 of %2 bytes written"))
            .arg(reason.written)
            .arg(reason.size);
    case Cause::NoDateTimeForms:
        return WindowText(QT_TRANSLATE_NOOP("Texts", "ICU has no date and time formats"));
    }
    return SystemErrorText(reason.error);
}

QString RatioText(double ratio) {
    return QString::fromStdString(ContrastRatioText(ratio));
}

// A tuning mode by the words of its button.
QString ModeName(bool whiteTune) {
    // Not passed through WindowText, so the names stay the same in every language. They repeat the
    // words of BrightBTNCaption and DarkBTNCaption without the access key, and must change along
    // with them.
    return whiteTune ? QStringLiteral("White Tune") : QStringLiteral("Black Tune");
}

} // namespace

// The source text is itself the lookup key, and the context must match the one in the
// QT_TRANSLATE_NOOP marks. The mark alone translates nothing: it leaves the literal as it is for
// this call to look up at run time.
QString WindowText(const char *text) {
    return QCoreApplication::translate("Texts", text);
}

QString WindowCaption() {
    // TINCTARA_VERSION must be a plain string literal, since the compiler joins it to the text
    // before it.
    return QStringLiteral("Tinctara Ver  " TINCTARA_VERSION);
}

QString AboutText() {
    // Rich text: %3 is both the link and its visible words, while %4 is the link behind the words
    // in %5. The translated sentences go in unescaped, so a "<" in one would be read as markup.
    return QStringLiteral("<p><b>Tinctara " TINCTARA_VERSION "</b></p><p>%1</p><p>%2</p>"
                          "<p><a href=\"%3\">%3</a><br><a href=\"%4\">%5</a></p>")
        .arg(WindowText(QT_TRANSLATE_NOOP("Texts", "Colour values in three notations, a tuned "
                                                   "colour and a sample log.")),
             WindowText(QT_TRANSLATE_NOOP("Texts", "Free software under the MIT licence.")),
             QString::fromLatin1(ProjectUrl), QString::fromLatin1(IssuesUrl),
             WindowText(QT_TRANSLATE_NOOP("Texts", "Report a bug")));
}

// Answers with an empty string for None, so a caller can tell by isEmpty that there is nothing to
// show. The two messages bypass translation and read the same in every language.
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

// Both strings go into one arg call, which fills the places in a single pass. With two chained
// calls, a file name containing "%2" would have the reason put inside it.
QString SampleLogFailureText(const SampleLogFailure &failure) {
    return WindowText(QT_TRANSLATE_NOOP("Texts", "サンプルログに書き込めません cannot write sample "
                                                 "log: %1: %2"))
        .arg(QString::fromStdString(failure.file), ReasonText(failure.reason));
}

QString PickFailureText(PickFailure failure) {
    switch (failure.reason) {
    case PickFailure::GrabRefused:
        return QCoreApplication::translate(
            "tinctara::Picking",
            "ほかのプログラムがポインタかキーボードを使用中です another program "
            "holds the pointer or the keyboard");
    case PickFailure::ScreenUnreadable:
        return QCoreApplication::translate(
            "tinctara::Picking", "画面の色を読み取れません the screen's colours cannot be read");
    // %1 stands in both the Japanese and the English half, and the one arg call fills both with
    // the depth.
    case PickFailure::DepthUnmapped:
        return QCoreApplication::translate("tinctara::Picking",
                                           "%1 ビットの画面の色は読み取れません the colours of a "
                                           "%1-bit screen cannot be read")
            .arg(failure.depth);
    // Each of these leaves the user the same thing to see to, the portal.
    case PickFailure::NoPortal:
    case PickFailure::NoAnswer:
    case PickFailure::NoColour:
        break;
    }
    return QCoreApplication::translate(
        "tinctara::Picking",
        "デスクトップポータルから色を受け取れません no colour from the desktop portal");
}

QString PickCopyWithoutWindowText() {
    return QCoreApplication::translate(
        "tinctara::Picking",
        "ウィンドウがないのでクリップボードはそのままです no window to hold the clipboard: C "
        "took the colour as Return does, and the clipboard is left as it was");
}

// Adds the prefix alone and no line end.
QString TerminalLine(const QString &message) {
    return QStringLiteral("tinctara: ") + message;
}

QString InputColourToldText(Rgb colour) {
    //: %1: the colour as six hex digits RRGGBB; %2: its name in words
    return WindowText(QT_TRANSLATE_NOOP("Texts", "Input colour %1, %2"))
        .arg(QString::fromStdString(ComponentsToFF(colour.red, colour.green, colour.blue)),
             ColourNameText(colour));
}

QString OutputColourToldText(Rgb colour) {
    //: %1: the colour as six hex digits RRGGBB; %2: its name in words
    return WindowText(QT_TRANSLATE_NOOP("Texts", "Output colour %1, %2"))
        .arg(QString::fromStdString(ComponentsToFF(colour.red, colour.green, colour.blue)),
             ColourNameText(colour));
}

QString TunedToldText(double ratio) {
    //: %1: the contrast ratio the output reached, "4.53:1"
    return WindowText(QT_TRANSLATE_NOOP("Texts", "Output tuned to %1")).arg(RatioText(ratio));
}

// Tests whether a number is present, not its value, so 0 gives "Readings of 0". The plain %1
// inserts digits without group separators: "33023".
QString ReadingMenuName(std::optional<int> number) {
    if (!number) {
        return WindowText(QT_TRANSLATE_NOOP("Texts", "Readings"));
    }
    //: %1: the number read in more than one way, "33023"
    return WindowText(QT_TRANSLATE_NOOP("Texts", "Readings of %1")).arg(*number);
}

QString TranslucentReadingText() {
    return WindowText(QT_TRANSLATE_NOOP("Texts", "translucent"));
}

// Returned with its %1 still open, for the caller to fill with the colour.
QString MappedReadingCaption() {
    return WindowText(QT_TRANSLATE_NOOP("Texts", "outside sRGB, mapped: %1"));
}

QString TranslucentRefusalText() {
    return WindowText(QT_TRANSLATE_NOOP("Texts", "The colour is translucent; Tinctara takes opaque "
                                                 "colours only"));
}

QString PascalSystemColourText() {
    return WindowText(QT_TRANSLATE_NOOP("Texts", "That is a system or palette colour of Pascal and "
                                                 "Delphi, not a colour value"));
}

QString ContrastText(double ratio) {
    // PassedLevels lists the lower level of each kind first, so the last one of a kind is its
    // highest.
    QString bodyText;
    // Stays empty when no large text level is passed, as bodyText does for body text, and the loop
    // below then leaves it out.
    QString largeText;
    for (const ContrastLevel level : PassedLevels(ratio)) {
        switch (level) {
        case ContrastLevel::AA:
            bodyText = QStringLiteral("AA");
            break;
        case ContrastLevel::AAA:
            bodyText = QStringLiteral("AAA");
            break;
        case ContrastLevel::LargeAA:
            largeText = WindowText(QT_TRANSLATE_NOOP("Texts", "large text AA"));
            break;
        case ContrastLevel::LargeAAA:
            largeText = WindowText(QT_TRANSLATE_NOOP("Texts", "large text AAA"));
            break;
        }
    }
    QStringList passed;
    // The order here puts body text before large text, whatever order the levels came in.
    for (const QString &highest : {bodyText, largeText}) {
        if (!highest.isEmpty()) {
            passed << highest;
        }
    }
    return WindowText(QT_TRANSLATE_NOOP("Texts", "Contrast %1, %2"))
        .arg(RatioText(ratio), passed.isEmpty()
                                   ? WindowText(QT_TRANSLATE_NOOP("Texts", "no level passed"))
                                   : passed.join(u"; "));
}

// Empty parts are skipped so that no blank line appears; with only the usage given, the result is
// the usage unchanged.
QString SwatchToolTip(const QString &usage, const QString &nameLine, const QString &contrastLine) {
    QStringList lines;
    for (const QString &line : {usage, nameLine, contrastLine}) {
        if (!line.isEmpty()) {
            lines << line;
        }
    }
    return lines.join(u'\n');
}

// The chained calls fill the places from the lowest number up, so their order carries the meaning:
// name line, red, green, blue, and then %5 to %7 together in the last call.
QString SwatchDescription(const QString &nameLine, int red, int green, int blue,
                          const QString &value, const QString &hex, const QString &contrastLine) {
    //: %1: the colour's name line; %5: the 24-bit value; %6: the hex text; %7: the contrast line
    return WindowText(QT_TRANSLATE_NOOP(
                          "Texts", "%1. Red %2, green %3, blue %4; 24-bit value %5; hex %6. %7"))
        .arg(nameLine)
        .arg(red)
        .arg(green)
        .arg(blue)
        .arg(value, hex, contrastLine);
}

QString ContrastOutOfReachText(double target, bool whiteTune, double bestRatio,
                               bool otherModeReaches) {
    // %1 and %4 are the modes by their buttons' words, which stay as the buttons show them.
    const char *text =
        otherModeReaches
            ? QT_TRANSLATE_NOOP("Texts",
                                "%1 ではコントラスト比 %2 に届きません（最高 %3）、%4 "
                                "では届きます %1 cannot reach contrast %2, best %3; %4 can")
            : QT_TRANSLATE_NOOP(
                  "Texts", "%1 ではコントラスト比 %2 に届きません（最高 %3）、%4 でも届きません "
                           "%1 cannot reach contrast %2, best %3; nor can %4");
    // Every place occurs in both halves of the message, and one arg call fills each occurrence.
    // With whiteTune true, %1 becomes White Tune and %4 Black Tune.
    return WindowText(text).arg(ModeName(whiteTune), RatioText(target), RatioText(bestRatio),
                                ModeName(!whiteTune));
}

QString EveryVisionOutOfReachText(double target, bool whiteTune, const QString &failingVision,
                                  double bestRatio, bool otherModeReaches) {
    // Japanese first and English after, as the plain message. %1: the tuning mode, %2: the
    // target, %3: the vision, %4: its best ratio, %5: the other mode.
    const char *text =
        otherModeReaches
            ? QT_TRANSLATE_NOOP("Texts", "%1 ではすべての色覚でコントラスト比 %2 に届きません（%3 "
                                         "で最高 %4）、%5 では届きます %1 cannot reach contrast "
                                         "%2 for every vision: %3 sees %4 at best; %5 can")
            : QT_TRANSLATE_NOOP("Texts", "%1 ではすべての色覚でコントラスト比 %2 に届きません（%3 "
                                         "で最高 %4）、%5 でも届きません %1 cannot reach contrast "
                                         "%2 for every vision: %3 sees %4 at best; nor can %5");
    // The order differs from the plain message: the vision takes %3, which moves the best ratio to
    // %4 and the other mode to %5.
    return WindowText(text).arg(ModeName(whiteTune), RatioText(target), failingVision,
                                RatioText(bestRatio), ModeName(!whiteTune));
}

} // namespace tinctara

#include "DesktopTexts.h"

#include <QCoreApplication>

#include <cstring>

namespace tinctara {
namespace {

QString Words(const char *text) {
    return QCoreApplication::translate("Texts", text);
}

} // namespace

// strerror would follow LC_MESSAGES; the line must read the same everywhere.
QString SystemErrorText(int error) {
    const char *description = strerrordesc_np(error);
    return description != nullptr ? QString(description)
                                  : QStringLiteral("Unknown error %1").arg(error);
}

QString MoreUserFormsText(size_t count) {
    return QCoreApplication::translate("Texts", "%1 more forms: tinctara --list-formats lists "
                                                "them all")
        .arg(count);
}

QString ColourFormCaption(ColourForm form) {
    switch (form) {
    case ColourForm::Hex:
        return QStringLiteral("hex text, as the window shows it");
    case ColourForm::CssHex:
        return QStringLiteral("CSS hex colour");
    case ColourForm::CssRgb:
        return QStringLiteral("CSS rgb()");
    case ColourForm::Hsl:
        return QStringLiteral("CSS hsl(), in whole numbers");
    case ColourForm::Value:
        return QStringLiteral("24-bit value, red in the low byte");
    case ColourForm::ValueRedHigh:
        return QStringLiteral("24-bit value, red in the high byte");
    case ColourForm::CColorref:
        return QStringLiteral("C hex literal, red in the low byte");
    case ColourForm::Vb:
        return QStringLiteral("Visual Basic hex literal, red in the low byte");
    case ColourForm::Win32Rgb:
        return QStringLiteral("Windows and Basic RGB()");
    case ColourForm::Components:
        return QStringLiteral("components, as the window shows them");
    case ColourForm::Hsv:
        return Words(QT_TRANSLATE_NOOP("Texts", "HSV (HSB), in whole numbers"));
    case ColourForm::Hwb:
        return Words(QT_TRANSLATE_NOOP("Texts", "CSS hwb(), in whole numbers"));
    case ColourForm::Cmyk:
        return Words(QT_TRANSLATE_NOOP("Texts", "CMYK, the plain device formula"));
    case ColourForm::Xyz:
        return Words(QT_TRANSLATE_NOOP("Texts", "CSS XYZ, D65"));
    case ColourForm::Lab:
        return Words(QT_TRANSLATE_NOOP("Texts", "CSS lab(), CIE Lab"));
    case ColourForm::Lch:
        return Words(QT_TRANSLATE_NOOP("Texts", "CSS lch(), CIE LCh"));
    case ColourForm::Oklab:
        return Words(QT_TRANSLATE_NOOP("Texts", "CSS oklab()"));
    case ColourForm::Oklch:
        return Words(QT_TRANSLATE_NOOP("Texts", "CSS oklch()"));
    case ColourForm::Pascal:
        return Words(QT_TRANSLATE_NOOP("Texts", "Pascal and Delphi TColor, red in the low byte"));
    case ColourForm::Name:
        return Words(QT_TRANSLATE_NOOP("Texts", "nearest CSS colour name"));
    }
    return {};
}

QString ColourFormGroupCaption(ColourFormGroup group) {
    switch (group) {
    case ColourFormGroup::Integer:
        // The first group stands untitled under the submenu's own caption.
        break;
    case ColourFormGroup::Web:
        return Words(QT_TRANSLATE_NOOP("Texts", "Web forms"));
    case ColourFormGroup::Perceptual:
        return Words(QT_TRANSLATE_NOOP("Texts", "Perceptual forms"));
    }
    return {};
}

} // namespace tinctara

#include "DesktopTexts.h"

#include <QCoreApplication>

#include <cstring>

namespace tinctara {
// strerror would follow LC_MESSAGES; the line must read the same everywhere.
QString SystemErrorText(int error) {
    const char *description = strerrordesc_np(error);
    return description != nullptr ? QString(description)
                                  : QStringLiteral("Unknown error %1").arg(error);
}

QString Translated(const char *text) {
    return QCoreApplication::translate("Texts", text);
}

QString MoreUserFormsText(size_t count) {
    return QCoreApplication::translate("Texts", "%1 more forms: tinctara --list-formats lists "
                                                "them all")
        .arg(count);
}

// One case a form: a new form adds its case here, and the compiler names a form left out.
ColourFormWords ColourFormCaption(ColourForm form) {
    switch (form) {
    case ColourForm::Hex:
        return {QT_TRANSLATE_NOOP("Texts", "window hex"),
                QT_TRANSLATE_NOOP("Texts", "hex text, as the window shows it")};
    case ColourForm::CssHex:
        return {QT_TRANSLATE_NOOP("Texts", "CSS hex"),
                QT_TRANSLATE_NOOP("Texts", "CSS hex colour")};
    case ColourForm::CssRgb:
        return {QT_TRANSLATE_NOOP("Texts", "CSS rgb()"), QT_TRANSLATE_NOOP("Texts", "CSS rgb()")};
    case ColourForm::Hsl:
        return {QT_TRANSLATE_NOOP("Texts", "CSS hsl()"),
                QT_TRANSLATE_NOOP("Texts", "CSS hsl(), in whole numbers")};
    case ColourForm::Value:
        return {QT_TRANSLATE_NOOP("Texts", "24-bit, red low"),
                QT_TRANSLATE_NOOP("Texts", "24-bit value, red in the low byte")};
    case ColourForm::ValueRedHigh:
        return {QT_TRANSLATE_NOOP("Texts", "24-bit, red high"),
                QT_TRANSLATE_NOOP("Texts", "24-bit value, red in the high byte")};
    case ColourForm::CColorref:
        return {QT_TRANSLATE_NOOP("Texts", "C, red low"),
                QT_TRANSLATE_NOOP("Texts", "C hex literal, red in the low byte")};
    case ColourForm::Vb:
        return {QT_TRANSLATE_NOOP("Texts", "Basic, red low"),
                QT_TRANSLATE_NOOP("Texts", "Visual Basic hex literal, red in the low byte")};
    case ColourForm::Win32Rgb:
        return {QT_TRANSLATE_NOOP("Texts", "Windows RGB()"),
                QT_TRANSLATE_NOOP("Texts", "Windows and Basic RGB()")};
    case ColourForm::Components:
        return {QT_TRANSLATE_NOOP("Texts", "window R, G, B"),
                QT_TRANSLATE_NOOP("Texts", "components, as the window shows them")};
    case ColourForm::Hsv:
        return {QT_TRANSLATE_NOOP("Texts", "HSV"),
                QT_TRANSLATE_NOOP("Texts", "HSV (HSB), in whole numbers")};
    case ColourForm::Hwb:
        return {QT_TRANSLATE_NOOP("Texts", "CSS hwb()"),
                QT_TRANSLATE_NOOP("Texts", "CSS hwb(), in whole numbers")};
    case ColourForm::Cmyk:
        return {QT_TRANSLATE_NOOP("Texts", "CMYK"),
                QT_TRANSLATE_NOOP("Texts", "CMYK, the plain device formula")};
    case ColourForm::Xyz:
        return {QT_TRANSLATE_NOOP("Texts", "CSS XYZ"), QT_TRANSLATE_NOOP("Texts", "CSS XYZ, D65")};
    case ColourForm::Lab:
        return {QT_TRANSLATE_NOOP("Texts", "CSS lab()"),
                QT_TRANSLATE_NOOP("Texts", "CSS lab(), CIE Lab")};
    case ColourForm::Lch:
        return {QT_TRANSLATE_NOOP("Texts", "CSS lch()"),
                QT_TRANSLATE_NOOP("Texts", "CSS lch(), CIE LCh")};
    case ColourForm::Oklab:
        return {QT_TRANSLATE_NOOP("Texts", "CSS oklab()"),
                QT_TRANSLATE_NOOP("Texts", "CSS oklab()")};
    case ColourForm::Oklch:
        return {QT_TRANSLATE_NOOP("Texts", "CSS oklch()"),
                QT_TRANSLATE_NOOP("Texts", "CSS oklch()")};
    case ColourForm::Pascal:
        return {QT_TRANSLATE_NOOP("Texts", "Pascal, red low"),
                QT_TRANSLATE_NOOP("Texts", "Pascal and Delphi TColor, red in the low byte")};
    case ColourForm::Name:
        return {QT_TRANSLATE_NOOP("Texts", "CSS name"),
                QT_TRANSLATE_NOOP("Texts", "nearest CSS colour name")};
    }
    return {"", ""};
}

QString ColourFormGroupCaption(ColourFormGroup group) {
    switch (group) {
    case ColourFormGroup::Integer:
        // The first group stands untitled under the submenu's own caption.
        break;
    case ColourFormGroup::Web:
        return Translated(QT_TRANSLATE_NOOP("Texts", "Web forms"));
    case ColourFormGroup::Perceptual:
        return Translated(QT_TRANSLATE_NOOP("Texts", "Perceptual forms"));
    }
    return {};
}

} // namespace tinctara

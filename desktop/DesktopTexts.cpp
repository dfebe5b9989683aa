/*
 * Supplies the words that several parts of the desktop show, in two ways. DesktopText and the
 * functions that call it return finished text in the installed language. ColourFormCaption returns
 * bare literals, still to be passed through DesktopText by whoever shows them. QT_TRANSLATE_NOOP
 * only marks a literal for the translation tools and changes nothing at run time, so the context
 * "tinctara::Desktop" must be the same in the marking and in the lookup. The words for a system
 * error take neither way and stay untranslated.
 */
#include "DesktopTexts.h"

#include <QCoreApplication>

#include <cstring>

namespace tinctara {
// strerror would follow LC_MESSAGES; the line must read the same everywhere.
QString SystemErrorText(int error) {
    // Gives glibc's own English description, or null for a number it does not know: ENOENT reads
    // "No such file or directory", while 99999 falls through to "Unknown error 99999".
    const char *description = strerrordesc_np(error);
    return description != nullptr ? QString(description)
                                  : QStringLiteral("Unknown error %1").arg(error);
}

// The lookup goes by context and source text together, so the text must be a literal marked with
// this very context; one that is not found comes back unchanged. It runs afresh at each call, so a
// kept result does not follow a later change of language.
QString DesktopText(const char *text) {
    return QCoreApplication::translate("tinctara::Desktop", text);
}

// The placeholder is filled after the lookup, so a translation has to keep its %1. The copied text
// goes in last and is not searched for placeholders itself.
QString CopiedText(const QString &copied) {
    //: %1: the text put on the clipboard, "FF8000"
    return DesktopText(QT_TRANSLATE_NOOP("tinctara::Desktop", "Copied %1")).arg(copied);
}

// Takes the number of forms left out of the list, not the number in the file.
QString MoreUserFormsText(size_t count) {
    // The singular is chosen here because Qt applies plural rules only through a translation: with
    // none installed, a single "%n more forms" would read "1 more forms". Both literals are
    // therefore separate entries to translate.
    const char *text =
        count == 1 ? QT_TRANSLATE_N_NOOP("tinctara::Desktop",
                                         "%n more form: tinctara --list-formats lists them all")
                   : QT_TRANSLATE_N_NOOP("tinctara::Desktop",
                                         "%n more forms: tinctara --list-formats lists them all");
    // The last argument replaces %n and picks the translation's plural form: 1 gives "1 more form:
    // ...", 3 gives "3 more forms: ...".
    return QCoreApplication::translate("tinctara::Desktop", text, nullptr, static_cast<int>(count));
}

// One case a form: a new form adds its case here, and the compiler names a form left out.
ColourFormWords ColourFormCaption(ColourForm form) {
    // There is no default label on purpose of the check described above: adding one would silence
    // the compiler's warning about a missing form.
    switch (form) {
    case ColourForm::Hex:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "window hex"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "hex text, as the window shows it")};
    case ColourForm::CssHex:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS hex"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS hex colour")};
    case ColourForm::CssRgb:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS rgb()"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS rgb()")};
    // Whole degrees and percentages make at most 361 x 101 x 101 texts, about 3.7 million, for
    // 16.7 million colours. Some colours therefore share a text, and it may not read back as
    // exactly the same colour.
    case ColourForm::Hsl:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS hsl()"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS hsl(), in whole numbers")};
    // The byte order changes the number: for FF8000, red low is 255 + 128 * 256 = 33023, and red
    // high, the next case, is 255 * 65536 + 128 * 256 = 16744448. The captions must keep the two
    // apart.
    case ColourForm::Value:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "24-bit, red low"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "24-bit value, red in the low byte")};
    case ColourForm::ValueRedHigh:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "24-bit, red high"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "24-bit value, red in the high byte")};
    case ColourForm::CColorref:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "C, red low"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "C hex literal, red in the low byte")};
    case ColourForm::Vb:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "Basic, red low"),
                QT_TRANSLATE_NOOP("tinctara::Desktop",
                                  "Visual Basic hex literal, red in the low byte")};
    case ColourForm::Win32Rgb:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "Windows RGB()"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "Windows and Basic RGB()")};
    case ColourForm::Components:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "window R, G, B"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "components, as the window shows them")};
    case ColourForm::Hsv:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "HSV"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "HSV (HSB), in whole numbers")};
    case ColourForm::Hwb:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS hwb()"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS hwb(), in whole numbers")};
    case ColourForm::Cmyk:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "CMYK"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "CMYK, the plain device formula")};
    case ColourForm::Xyz:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS XYZ"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS XYZ, D65")};
    case ColourForm::Lab:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS lab()"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS lab(), CIE Lab")};
    case ColourForm::Lch:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS lch()"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS lch(), CIE LCh")};
    case ColourForm::Oklab:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS oklab()"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS oklab()")};
    case ColourForm::Oklch:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS oklch()"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS oklch()")};
    case ColourForm::Pascal:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "Pascal, red low"),
                QT_TRANSLATE_NOOP("tinctara::Desktop",
                                  "Pascal and Delphi TColor, red in the low byte")};
    // Far more colours exist than names, so many share one, and the copied name may stand for a
    // slightly different colour.
    case ColourForm::Name:
        return {QT_TRANSLATE_NOOP("tinctara::Desktop", "CSS name"),
                QT_TRANSLATE_NOOP("tinctara::Desktop", "nearest CSS colour name")};
    }
    // Reached only with a value that no case handles; both pointers are still valid strings, not
    // null.
    return {"", ""};
}

// Unlike ColourFormCaption, this returns text already translated, which must not go through
// DesktopText again.
QString ColourFormGroupCaption(ColourFormGroup group) {
    switch (group) {
    case ColourFormGroup::Integer:
        // The first group stands untitled under the submenu's own caption.
        break;
    case ColourFormGroup::Web:
        return DesktopText(QT_TRANSLATE_NOOP("tinctara::Desktop", "Web forms"));
    case ColourFormGroup::Perceptual:
        return DesktopText(QT_TRANSLATE_NOOP("tinctara::Desktop", "Perceptual forms"));
    }
    // An empty title means that the group has none; a value no case handles ends here too.
    return {};
}

} // namespace tinctara

#pragma once

// The words that more than one part shows: the system's words for an error, and the colour
// forms' captions with the Copy As submenu's own. Each part's other words stay in its own home
// (window/Texts.h, samples/SamplesTexts.h).

#include "model/ColourForms.h"

#include <QString>

#include <cstddef>

namespace tinctara {

// The floor's words marked with QT_TRANSLATE_NOOP("tinctara::Desktop", ...), in the language of
// the translation installed, as they are where none is.
QString DesktopText(const char *text);

// The system's words for an errno value, the same under every LC_MESSAGES.
QString SystemErrorText(int error);

// The submenu that copies a colour in every colour form, the built-in ones and the user's own.
inline constexpr const char *CopyAsCaption = QT_TRANSLATE_NOOP("tinctara::Desktop", "Copy &As");

// Told where the user is once a colour is on the clipboard: "Copied FF8000".
QString CopiedText(const QString &copied);

// The last entry of the Copy As submenu when the colour forms file holds more forms than it
// lists: how many more, and where they all are.
QString MoreUserFormsText(size_t count);

// A built-in colour form's words in the Copy As submenu: a short caption beside the text it
// copies, and the whole description, with the byte order where it has one, in its tooltip.
struct ColourFormWords {
    const char *caption;
    const char *description;
};
ColourFormWords ColourFormCaption(ColourForm form);

// The title of a group of forms in the Copy As submenu; none for the first, the integer and
// Windows forms.
QString ColourFormGroupCaption(ColourFormGroup group);

} // namespace tinctara

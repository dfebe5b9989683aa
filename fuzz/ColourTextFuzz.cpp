// The reader of colour texts in any form: whatever the text, a colour in range, readings that
// really differ, or a refusal; blanks around the text change nothing, and a colour read comes
// back from every form that writes it exactly, among the readings where the text is a number.

#include "FuzzInput.h"
#include "model/ColourForms.h"
#include "model/ColourTextReading.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

using tinctara::AlphaReadings;
using tinctara::AmbiguousNumber;
using tinctara::ColourForm;
using tinctara::ColourTextReading;
using tinctara::ColourTextRefusal;
using tinctara::OutOfGamut;
using tinctara::Rgb;
using tinctara::fuzz::Require;

namespace {

void RequireInRange(Rgb colour) {
    for (const int c : {colour.red, colour.green, colour.blue}) {
        Require(c >= 0 && c <= 255);
    }
}

ColourTextReading ReadWritten(ColourForm form, Rgb colour) {
    const std::string written = tinctara::WriteColour(form, colour);
    return tinctara::ReadColourText(std::u32string(written.begin(), written.end()));
}

// Whether the colour is one of the readings; a hex text of decimal digits is a number too.
bool AmongReadings(const ColourTextReading &reading, Rgb colour) {
    if (const Rgb *one = std::get_if<Rgb>(&reading)) {
        return *one == colour;
    }
    const AmbiguousNumber *several = std::get_if<AmbiguousNumber>(&reading);
    return several != nullptr &&
           (several->redLow == colour || several->redHigh == colour || several->hexText == colour);
}

void RequireWrittenFormsReadBack(Rgb colour) {
    for (const ColourForm form :
         {ColourForm::CssHex, ColourForm::CssRgb, ColourForm::CColorref, ColourForm::Vb,
          ColourForm::Win32Rgb, ColourForm::Components, ColourForm::Xyz, ColourForm::Lab,
          ColourForm::Lch, ColourForm::Oklab, ColourForm::Oklch, ColourForm::Pascal}) {
        Require(ReadWritten(form, colour) == ColourTextReading(colour));
    }
    for (const ColourForm form : {ColourForm::Hex, ColourForm::Value, ColourForm::ValueRedHigh}) {
        Require(AmongReadings(ReadWritten(form, colour), colour));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::u32string text = tinctara::fuzz::LenientCodePoints(data, size);
    const ColourTextReading reading = tinctara::ReadColourText(text);

    Require(tinctara::ReadColourText(U" \t\n" + text + U"\r\n ") == reading);

    if (const Rgb *colour = std::get_if<Rgb>(&reading)) {
        RequireInRange(*colour);
        RequireWrittenFormsReadBack(*colour);
    } else if (const AmbiguousNumber *several = std::get_if<AmbiguousNumber>(&reading)) {
        RequireInRange(several->redLow);
        RequireInRange(several->redHigh);
        Require(several->redHigh ==
                Rgb{several->redLow.blue, several->redLow.green, several->redLow.red});
        if (several->hexText) {
            RequireInRange(*several->hexText);
            Require(*several->hexText != several->redLow && *several->hexText != several->redHigh);
        } else {
            Require(several->redLow != several->redHigh);
        }
    } else if (const AlphaReadings *alpha = std::get_if<AlphaReadings>(&reading)) {
        Require(alpha->rrggbbaa || alpha->aarrggbb);
        Require(alpha->rrggbbaa != alpha->aarrggbb);
        for (const std::optional<Rgb> &opaque : {alpha->rrggbbaa, alpha->aarrggbb}) {
            if (opaque) {
                RequireInRange(*opaque);
            }
        }
    } else if (const OutOfGamut *mapped = std::get_if<OutOfGamut>(&reading)) {
        RequireInRange(mapped->mapped);
    } else {
        const ColourTextRefusal refusal = std::get<ColourTextRefusal>(reading);
        Require(refusal >= ColourTextRefusal::NotAForm &&
                refusal <= ColourTextRefusal::PascalSystemColour);
    }
    return 0;
}

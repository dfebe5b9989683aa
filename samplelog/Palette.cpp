/*
 * Turns sample records into the text of a GIMP palette, a CSS rule or a bare list of hex colours.
 * The text is the header, then each record's entries in turn, then the footer; entries picks the
 * record's sides and has entry write one line for each colour. CSS names are first reduced to a
 * plain form and then made unique against those the same composer gave before, so one composer
 * must serve a whole palette and a new palette needs a new one.
 */
#include "Palette.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace tinctara {

namespace {

std::string EntryName(const SampleRecord &record) {
    return record.comment.empty() ? record.date + ' ' + record.time : record.comment;
}

// ASCII case alone: the C library's tolower follows the locale, and a Turkish one has its own I.
char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string CaseOf(std::string text, char (*change)(char)) {
    for (char &c : text) {
        c = change(c);
    }
    return text;
}

} // namespace

std::string CssName(std::string_view text) {
    std::string name;
    bool separate = false;
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < length;) {
        // U8_NEXT moves at past the whole character, so start is kept to copy its bytes unchanged
        // further down.
        const int32_t start = at;
        UChar32 c = 0;
        U8_NEXT(text.data(), at, length, c);
        // Ill-formed bytes (c < 0) count as a separator, like punctuation.
        if (c < 0 || !u_isalnum(c)) {
            // Only noted here: the "-" is written when a kept character follows, so a run gives
            // one and none lands at either end. " Red, (dark)!" becomes "red-dark".
            separate = !name.empty();
            continue;
        }
        if (separate) {
            name += '-';
            separate = false;
        }
        if (c < 0x80) {
            name += AsciiLower(static_cast<char>(c));
        } else {
            name.append(text.data() + start, static_cast<size_t>(at - start));
        }
    }
    return name.empty() ? "sample" : name;
}

PaletteComposer::PaletteComposer(PaletteFormat format, PaletteSides sides)
    : format_(format), sides_(sides) {}

std::string PaletteComposer::header(std::string_view paletteName) const {
    switch (format_) {
    case PaletteFormat::Gimp:
        // Columns 0 lets GIMP flow the colours; 2 keeps each input beside its output.
        return "GIMP Palette\nName: " + std::string(paletteName) +
               "\nColumns: " + (sides_ == PaletteSides::Both ? "2" : "0") + "\n";
    case PaletteFormat::Css:
        return ":root {\n";
    case PaletteFormat::Rrggbb:
        break;
    }
    return {};
}

std::string PaletteComposer::footer() const {
    return format_ == PaletteFormat::Css ? "}\n" : "";
}

std::string PaletteComposer::entries(const SampleRecord &record) {
    const std::string name = EntryName(record);
    switch (sides_) {
    case PaletteSides::Input:
        return entry(record.input, name, "");
    case PaletteSides::Output:
        return entry(record.output, name, "");
    case PaletteSides::Both:
        break;
    }
    const std::string input = entry(record.input, name, "in");
    return input + entry(record.output, name, "out");
}

std::string PaletteComposer::entry(const LoggedColour &colour, const std::string &name,
                                   std::string_view suffix) {
    switch (format_) {
    case PaletteFormat::Gimp:
        return std::to_string(colour.hexRed()) + ' ' + std::to_string(colour.hexGreen()) + ' ' +
               std::to_string(colour.hexBlue()) + '\t' + name +
               (suffix.empty() ? "" : " (" + std::string(suffix) + ")") + '\n';
    case PaletteFormat::Css:
        // The suffix goes on before the name is made unique, so the number comes last: a second
        // "red" input gives "--red-in-2".
        return "    --" +
               uniqueCssName(suffix.empty() ? CssName(name)
                                            : CssName(name) + '-' + std::string(suffix)) +
               ": #" + CaseOf(colour.hex, AsciiLower) + ";\n";
    case PaletteFormat::Rrggbb:
        break;
    }
    // The bare list has no names, so equal colours simply repeat.
    return CaseOf(colour.hex, AsciiUpper) + '\n';
}

// The second "--red" becomes "--red-2", the third "--red-3", skipping names already given.
// Each name goes on from the number it reached, so that a number is tried once a name however
// many records share it.
std::string PaletteComposer::uniqueCssName(const std::string &name) {
    if (cssNames_.insert(name).second) {
        return name;
    }
    // try_emplace starts a name at 2 and leaves a number already reached alone; the reference lets
    // the loop store its progress. With "red" and "red-2" taken, another "red" fails at 2, gets
    // "red-3" and leaves 4 for the next.
    int &number = nextCssNumber_.try_emplace(name, 2).first->second;
    std::string unique;
    do {
        unique = name + '-' + std::to_string(number++);
    } while (!cssNames_.insert(unique).second);
    return unique;
}

std::string ComposePalette(PaletteFormat format, PaletteSides sides, std::string_view paletteName,
                           const std::vector<SampleRecord> &records) {
    PaletteComposer composer(format, sides);
    // Without records this leaves the header and footer alone: ":root {" and "}" for CSS, an empty
    // text for the bare list.
    std::string text = composer.header(paletteName);
    for (const SampleRecord &record : records) {
        text += composer.entries(record);
    }
    return text + composer.footer();
}

} // namespace tinctara

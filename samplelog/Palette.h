#pragma once

// Sample records as palette files for other programs. The colour of a record's side is its hex
// text; each entry is named after the comment, or after the date and time when the comment is
// empty. Every file is UTF-8 with LF line ends.

#include "SampleRecord.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tinctara {

enum class PaletteFormat {
    Gimp,   // "GIMP Palette", "Name: ", "Columns: ", then one "R G B<TAB>name" line a colour
    Css,    // ":root {", one "    --name: #rrggbb;" line a colour, "}"
    Rrggbb, // one "RRGGBB" line a colour, nothing else
};

// Which colours of each record go in: with both, the input colour comes first, and the names
// end in " (in)" and " (out)" (in CSS "-in" and "-out"); a GIMP palette then shows them in two
// columns, input beside output.
enum class PaletteSides { Input, Output, Both };

// Composes a palette a record at a time, so that a large log never needs to be held whole.
class PaletteComposer {
public:
    PaletteComposer(PaletteFormat format, PaletteSides sides);

    // What comes before the first colour; paletteName is UTF-8 and only GIMP shows it.
    std::string header(std::string_view paletteName) const;
    // The lines of one record's colours.
    std::string entries(const SampleRecord &record);
    // What comes after the last colour.
    std::string footer() const;

private:
    std::string entry(const LoggedColour &colour, const std::string &name, std::string_view suffix);
    std::string uniqueCssName(const std::string &name);

    PaletteFormat format_;
    PaletteSides sides_;
    std::unordered_set<std::string> cssNames_; // the custom property names given so far
    // The number a name that is taken tries next: "red" 3 once "--red-2" is given.
    std::unordered_map<std::string, int> nextCssNumber_;
};

// The whole palette of the records, in their order.
std::string ComposePalette(PaletteFormat format, PaletteSides sides, std::string_view paletteName,
                           const std::vector<SampleRecord> &records);

// A CSS custom property name for a UTF-8 text, without its leading "--": letters and digits of
// every script are kept, ASCII letters in lower case, and each run of anything else (spaces,
// punctuation, "-" and "_" among them) becomes one "-", none at either end; "sample" when
// nothing is left. Always a valid name, whatever the text.
std::string CssName(std::string_view text);

} // namespace tinctara

#pragma once

#include <cstdint>
#include <string>

namespace tinctara {

// One colour line of a record, as written. Its hex text is the colour the record stands for:
// it is what goes back into the hex box and into a palette, also when the line disagrees.
struct LoggedColour {
    std::string hex; // six hex digits, in the case they were written in
    int red = 0;     // the components, 0..255
    int green = 0;
    int blue = 0;
    int32_t value = 0; // the 24-bit value, red in the low byte

    // Whether hex text, components and 24-bit value all name one colour; a line edited by
    // hand, or written by another program, may not.
    bool agrees() const;
    // The hex text's components, 0..255 each.
    int hexRed() const;
    int hexGreen() const;
    int hexBlue() const;

    bool operator==(const LoggedColour &) const = default;
};

// One whole record of a sample log; the texts are UTF-8, decoded from the log's code page.
struct SampleRecord {
    std::string comment; // everything before the last two commas of the comment line
    std::string date;    // as written, in whatever form the writer's locale had
    std::string time;
    LoggedColour input;
    LoggedColour output;

    bool operator==(const SampleRecord &) const = default;
};

} // namespace tinctara

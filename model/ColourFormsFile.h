#pragma once

// The user's own colour forms, kept in a file under the XDG configuration folder. The file is
// UTF-8 text of lines
//     # a comment
//     NAME = TEMPLATE
// NAME: ASCII letters, digits, "-" and "_", not a built-in form's name; TEMPLATE: the rest of
// the line (see ColourTemplate.h), blanks at both ends dropped. Blank lines and lines whose
// first non-blank character is "#" are left out. A line that is none of these is skipped and
// reported; the others still count, and the built-in forms are never affected.

#include <string>
#include <string_view>
#include <vector>

namespace tinctara {

// Where the file lives, below the XDG configuration folder: ~/.config/tinctara/colour-forms.conf.
inline constexpr const char *ColourFormsFileName = "tinctara/colour-forms.conf";

struct UserColourForm {
    std::string name;
    std::string colourTemplate;

    friend bool operator==(const UserColourForm &, const UserColourForm &) = default;
};

enum class SkippedLineReason {
    NoEquals,      // no "=" on the line
    BadName,       // empty, or a character that no name has
    EmptyTemplate, // nothing after "="
    BuiltInName,   // the name of a built-in form
    RepeatedName,  // the name of a form on an earlier line
};

struct SkippedLine {
    int line; // counted from 1
    SkippedLineReason reason;

    friend bool operator==(const SkippedLine &, const SkippedLine &) = default;
};

struct UserColourForms {
    std::vector<UserColourForm> forms; // in the file's order
    std::vector<SkippedLine> skipped;
};

// The forms in the file's text; lines end in LF or CR LF, and a UTF-8 byte order mark at the
// start is left out.
UserColourForms ParseColourFormsFile(std::string_view text);

} // namespace tinctara

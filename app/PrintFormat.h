#pragma once

// What --print writes for a colour, as --format chooses it, and the list of --list-formats.

#include "model/ColourForms.h"
#include "model/ColourFormsFile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace tinctara {

// The user's own forms from the colour forms file under the XDG configuration folder, and the
// terminal lines that name what was left out of it; none of either without a file.
struct UserForms {
    UserColourForms forms;
    QStringList warnings;
};
UserForms LoadUserForms();

class PrintFormat {
public:
    // The line of today: "RRGGBB N R,G,B".
    PrintFormat() = default;

    // --format's text: a built-in form's name, a user's form's name, or a template, which is a
    // text with a "{"; none of these gives no format.
    static std::optional<PrintFormat> named(const QString &text, const UserColourForms &user);

    std::string line(Rgb colour) const;

private:
    std::optional<ColourForm> form_;
    std::optional<std::string> template_;
};

// Every form's name and what it writes for orange, one line each, the names in one column.
std::string FormatList(const UserColourForms &user);

} // namespace tinctara

/*
 * Chooses how a colour is written as text and lists the choices. LoadUserForms reads the user's
 * forms once, with a warning for each line left out; the result feeds both PrintFormat::named,
 * which turns the text of an option into a format, and FormatList, which shows each form applied
 * to one sample colour.
 */
#include "PrintFormat.h"

#include "ColourArgument.h"
#include "desktop/ColourFormsFileReading.h"
#include "model/ColourTemplate.h"
#include "window/Texts.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tinctara {
namespace {

// The three channels differ, so a sample shows the order in which a form writes them.
constexpr Rgb Orange{255, 128, 0};

const char *SkippedLineText(SkippedLineReason reason) {
    switch (reason) {
    case SkippedLineReason::NoEquals:
        return "no '=' between a name and a template";
    case SkippedLineReason::BadName:
        return "a name is ASCII letters, digits, '-' and '_'";
    case SkippedLineReason::EmptyTemplate:
        return "no template after '='";
    case SkippedLineReason::BuiltInName:
        return "the name of a built-in form";
    case SkippedLineReason::RepeatedName:
        return "the name of a form on an earlier line";
    }
    return "";
}

} // namespace

UserForms LoadUserForms() {
    ColourFormsFileContents file = ReadColourFormsFile();
    UserForms loaded;
    // A file that cannot be read gives one warning and no forms, and the caller can still use the
    // built-in ones.
    if (!file.readError.isEmpty()) {
        loaded.warnings.append(
            TerminalLine(QString("cannot read %1: %2").arg(file.path, file.readError)));
        return loaded;
    }
    loaded.forms = std::move(file.forms);
    // The skipped lines moved along with the forms, so they are read from loaded; file.path was
    // not moved and is still valid.
    for (const SkippedLine &skipped : loaded.forms.skipped) {
        loaded.warnings.append(TerminalLine(QString("%1:%2: line skipped: %3")
                                                .arg(file.path)
                                                .arg(skipped.line)
                                                .arg(SkippedLineText(skipped.reason))));
    }
    return loaded;
}

// The order decides: a built-in name wins over a user's form, and a form's name over a template.
// At most one of form_ and template_ gets set.
std::optional<PrintFormat> PrintFormat::named(const QString &text, const UserColourForms &user) {
    const std::string name = text.toStdString();
    PrintFormat format;
    if (const std::optional<ColourForm> form = ColourFormNamed(name)) {
        format.form_ = form;
        return format;
    }
    const auto mine = std::find_if(user.forms.begin(), user.forms.end(),
                                   [&](const UserColourForm &form) { return form.name == name; });
    if (mine != user.forms.end()) {
        format.template_ = mine->colourTemplate;
    } else if (text.contains(QLatin1Char('{'))) {
        format.template_ = name;
    } else {
        // A misspelt name such as "hxe" has no "{" and ends here, instead of being printed as a
        // template without fields.
        return std::nullopt;
    }
    return format;
}

std::string PrintFormat::line(Rgb colour) const {
    if (form_) {
        return WriteColour(*form_, colour);
    }
    if (template_) {
        return ExpandColourTemplate(*template_, colour);
    }
    // Neither is set in a default-constructed format.
    return ColourLine(colour);
}

std::string FormatList(const UserColourForms &user) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const ColourForm form : AllColourForms) {
        rows.emplace_back(ColourFormName(form), WriteColour(form, Orange));
    }
    for (const UserColourForm &form : user.forms) {
        rows.emplace_back(form.name, ExpandColourTemplate(form.colourTemplate, Orange));
    }
    // The width needs every name first. With a longest name of 7, a name of 3 gets 7 + 2 - 3 = 6
    // blanks; the unsigned subtraction cannot wrap, as no name is longer than width.
    size_t width = 0;
    for (const auto &row : rows) {
        width = std::max(width, row.first.size());
    }
    std::string list;
    for (const auto &[name, text] : rows) {
        list += name + std::string(width + 2 - name.size(), ' ') + text + '\n';
    }
    return list;
}

} // namespace tinctara

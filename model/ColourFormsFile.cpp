/*
 * Reads the user's colour forms in one pass over the text, taking a line at a time off its front.
 * Each line ends as a form, as a skipped line with one reason, or as nothing if blank or a
 * comment. Names and templates are copied into the result, which therefore does not depend on the
 * text afterwards.
 */
#include "ColourFormsFile.h"

#include "ColourForms.h"

#include <algorithm>
#include <unordered_set>

namespace tinctara {
namespace {

std::string_view TrimmedLine(std::string_view text) {
    // "\r" counts as a blank, which is how CR LF line ends disappear.
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

} // namespace

UserColourForms ParseColourFormsFile(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    UserColourForms result;
    // The names taken so far, as views into the text: one look-up a line, however many forms.
    std::unordered_set<std::string_view> names;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = TrimmedLine(text.substr(0, end));
        // A last line without "\n" takes the whole rest, so the loop ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank lines and comments are left out, so the numbers match those of an
        // editor.
        ++number;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // The first "=" divides the line, so a template may hold more of them.
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            result.skipped.push_back({number, SkippedLineReason::NoEquals});
            continue;
        }
        const std::string_view name = TrimmedLine(line.substr(0, equals));
        const std::string_view colourTemplate = TrimmedLine(line.substr(equals + 1));
        // The order decides which reason is reported. A name is recorded only after the earlier
        // tests pass, so one skipped for its empty template can still be used further down.
        if (name.empty() || !std::all_of(name.begin(), name.end(), IsNameCharacter)) {
            result.skipped.push_back({number, SkippedLineReason::BadName});
        } else if (colourTemplate.empty()) {
            result.skipped.push_back({number, SkippedLineReason::EmptyTemplate});
        } else if (ColourFormNamed(name)) {
            result.skipped.push_back({number, SkippedLineReason::BuiltInName});
        } else if (!names.insert(name).second) {
            result.skipped.push_back({number, SkippedLineReason::RepeatedName});
        } else {
            result.forms.push_back({std::string(name), std::string(colourTemplate)});
        }
    }
    return result;
}

} // namespace tinctara

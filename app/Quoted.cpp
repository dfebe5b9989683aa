#include "Quoted.h"

#include <string>

namespace tinctara {

QString Quoted(const QString &text) {
    constexpr size_t Shown = 60;
    // Counted in characters, so that a cut never splits one.
    const std::u32string characters = text.toStdU32String();
    if (characters.size() <= Shown) {
        return '\'' + text + '\'';
    }
    return '\'' + QString::fromStdU32String(characters.substr(0, Shown)) + "...'";
}

} // namespace tinctara

#pragma once

class QString;

namespace tinctara {

// The family the text boxes' font asks for: their own face where it is installed, else the first
// installed of the Japanese gothic faces that stand in for it, so that the boxes' text and
// Japanese messages render as text. Resolved on the first call, which needs the application.
const QString &TextBoxFamily();

} // namespace tinctara

#pragma once

namespace tinctara {

// Where the text boxes' face is not installed, a Japanese gothic face stands in, so that
// text and Japanese messages render as text. Call right after creating the application:
// the name only reaches fonts resolved afterwards.
void InstallFontSubstitutes();

} // namespace tinctara

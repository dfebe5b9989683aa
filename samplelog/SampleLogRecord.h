#pragma once

#include "model/ColorState.h"

#include <string>
#include <string_view>

namespace tinctara {

// The comment as it goes into the record: CR and LF become spaces, so that the record keeps
// its three lines, and then the spaces (U+0020 only) at both ends are removed.
std::string LogComment(std::string_view comment);

// One record, UTF-8 before encoding: CR LF, then the comment line, the input line and the
// output line, each ended by CR LF. The comment is taken as typed and passed through LogComment.
std::string ComposeRecord(const ColorState &state, std::string_view comment, std::string_view date,
                          std::string_view time);

} // namespace tinctara

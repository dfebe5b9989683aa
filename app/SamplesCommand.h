#pragma once

// --samples: the records of the sample log, read without a window.

#include "samplelog/Palette.h"

#include <optional>
#include <string>

namespace tinctara {

// The palette a --format name stands for with --samples; nothing for a name it does not know.
std::optional<PaletteFormat> SamplesPaletteFormat(const std::string &name);

// Prints every record of the log, newest last, as lines of five tab-separated fields, the date,
// the time, the input and the output colour's RRGGBB and the comment, or
// as the palette of both colours of each record. Skipped lines are counted in one line on
// stderr; a log that cannot be read is one line there too. Returns the exit status: 0, or
// unreadableStatus.
int PrintSamples(std::optional<PaletteFormat> palette, int unreadableStatus);

} // namespace tinctara

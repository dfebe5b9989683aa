#pragma once

#include <string>
#include <string_view>

namespace tinctara {

// Where a sample picked from the screen was taken: its device position, the monitor that holds
// it (1 for the first) where there are several, else 0, and the side of its square.
struct SampleSpot {
    int x = 0;
    int y = 0;
    int monitor = 0;
    int side = 1;
};

// The comment of a sample's record: the comment with where it was taken after it,
// "Comment @ 512 300", "... @ 512 300 screen 2 9x9" with the monitor and a side other than 1.
// Spaces only: the CSV line gains no field.
std::string SampleComment(std::string_view comment, const SampleSpot &spot);

} // namespace tinctara

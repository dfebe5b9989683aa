/*
 * Builds the text from left to right, where monitor 0 and side 1 add nothing: a default spot puts
 * only " @ 0 0" after the comment.
 */
#include "SampleComment.h"

namespace tinctara {

std::string SampleComment(std::string_view comment, const SampleSpot &spot) {
    std::string written(comment);
    written += " @ " + std::to_string(spot.x) + ' ' + std::to_string(spot.y);
    if (spot.monitor != 0) {
        written += " screen " + std::to_string(spot.monitor);
    }
    if (spot.side != 1) {
        written += ' ' + std::to_string(spot.side) + 'x' + std::to_string(spot.side);
    }
    return written;
}

} // namespace tinctara

#include "LocalClock.h"

#include <ctime>

namespace tinctara {

std::chrono::local_seconds SystemLocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // timegm reads the broken-down local time back as if it were UTC: the wall clock's seconds.
    return std::chrono::local_seconds(std::chrono::seconds(timegm(&local)));
}

} // namespace tinctara

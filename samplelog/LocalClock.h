#pragma once

#include <chrono>
#include <functional>

namespace tinctara {

// The current date and time of day on the user's wall clock, with no time zone left in it.
using LocalClock = std::function<std::chrono::local_seconds()>;

// The system clock seen through the C library's time zone (TZ, else /etc/localtime).
std::chrono::local_seconds SystemLocalNow();

} // namespace tinctara

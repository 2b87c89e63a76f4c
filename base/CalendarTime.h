#pragma once

#include <ctime>

// The calendar time of `seconds`, local or UTC, safe to call from any thread; one source per platform.
std::tm LocalTime(std::time_t seconds);
std::tm UtcTime(std::time_t seconds);

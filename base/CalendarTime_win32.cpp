/*
 * Uses the _s calls, which take the struct first, unlike their POSIX counterparts.
 */
#include "base/CalendarTime.h"

std::tm LocalTime(std::time_t seconds) {
    std::tm local{};
    ::localtime_s(&local, &seconds);
    return local;
}

std::tm UtcTime(std::time_t seconds) {
    std::tm utc{};
    ::gmtime_s(&utc, &seconds);
    return utc;
}

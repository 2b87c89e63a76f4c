/*
 * Uses the reentrant C calls, which fill the caller's struct instead of a shared one.
 */
#include "base/CalendarTime.h"

std::tm LocalTime(std::time_t seconds) {
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return local;
}

std::tm UtcTime(std::time_t seconds) {
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    return utc;
}

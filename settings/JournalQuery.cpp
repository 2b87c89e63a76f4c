/*
 * Translates between what the user types or reads and what the journal stores: dates, operations
 * and slots. Local dates become UTC through mktime and UtcText; stored times become local again
 * through DaysFromCivil and LocalTime. The names of operations and slots are found by counting on
 * from a first string id, so their order here and in the string table must agree.
 */
#include "settings/JournalQuery.h"

#include "base/CalendarTime.h"
#include "base/StringTable.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
long long DaysFromCivil(int year, int month, int day) {
    // The year is made to begin in March, so a leap day comes last and shifts no other month.
    // 1970-01-01 counts as 1969, era 4: 4 * 146097 + 135080 - 719468 = 0.
    year -= month <= 2;
    // Division rounds toward zero, so 399 is taken off first for negative years: year -1 belongs
    // to era -1, not 0.
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    // Five months from March have 153 days, and the rounding spreads the long and short ones:
    // March begins at day 0, April at (153 + 2) / 5 = 31.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return static_cast<long long>(era) * 146097 + dayOfEra - 719468;
}

std::string UtcText(std::time_t seconds) {
    const std::tm utc = UtcTime(seconds);
    // With ".000" the text sorts before or level with every journal time in that second, so a
    // limit made here never cuts a second in two.
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.000Z", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

} // namespace

const std::vector<std::string>& JournalOperationNames() {
    using namespace JournalOperations;
    static const std::vector<std::string> names{Link,  Inspection, Download, Upload,  Delete,
                                                Erase, Language,   Coding,   Firmware};
    return names;
}

std::string JournalOperationText(const std::string& operation) {
    const std::vector<std::string>& names = JournalOperationNames();
    const auto it = std::find(names.begin(), names.end(), operation);
    return it == names.end() ? operation
                             : LoadStr(IdJournalOperationFirst + static_cast<int>(it - names.begin()));
}

bool JournalTimeOfDate(const std::string& date, bool dayEnd, std::string& utc) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // The length rules out "2026-1-1", and `tail` catches a stray character: "2026-12-1x" converts
    // four items instead of three.
    if (date.size() == 10 && std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) == 3) {
        if (month < 1 || month > 12 || day < 1 || day > 31)
            return false;
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        // mktime carries the extra day over: 2026-12-31 with `dayEnd` becomes 2027-01-01.
        local.tm_mday = day + (dayEnd ? 1 : 0);
        // Lets mktime work out whether summer time holds on that date.
        local.tm_isdst = -1;
        const std::time_t seconds = std::mktime(&local);
        if (seconds == static_cast<std::time_t>(-1))
            return false;
        utc = UtcText(seconds);
        return true;
    }
    if (std::sscanf(date.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) ==
            6 &&
        date.ends_with("Z")) {
        utc = date;
        return true;
    }
    return false;
}

std::string JournalMonthsAgo(int months) {
    const std::time_t now = std::time(nullptr);
    std::tm local = LocalTime(now);
    // The month may go below zero, which mktime carries into the year: January less 3 is -3,
    // October of the year before.
    local.tm_mon -= months;
    local.tm_isdst = -1;
    const std::time_t then = std::mktime(&local);
    return UtcText(then == static_cast<std::time_t>(-1) ? now : then);
}

std::string JournalDeleteQuestion(const std::string& start, std::size_t count) {
    return LoadStr(IdJournalDeleteQuestion) + "\n" + JournalLocalTime(start) + "\n\n" +
           LoadStr(IdJournalToDelete) + " " + std::to_string(count);
}

std::string JournalDeletedText(std::size_t count) {
    return LoadStr(IdJournalDeleted) + " " + std::to_string(count);
}

std::string JournalSlotText(int slot) {
    // Slot codes begin at 1 and the string ids at the first slot's, hence the minus 1.
    return slot >= 1 && slot <= 4 ? LoadStr(IdJournalSlotFirst + slot - 1) : std::string();
}

std::string JournalLocalTime(const std::string& start) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // A text that is not a time is shown as it stands rather than as a wrong date.
    if (std::sscanf(start.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second) !=
        6)
        return start;
    // The parts are UTC, which mktime would take for local time, so the seconds are added up
    // directly: 05:28:10 is 19690 seconds into its day.
    const auto seconds = static_cast<std::time_t>(DaysFromCivil(year, month, day) * 86400 + hour * 3600 +
                                                  minute * 60 + second);
    const std::tm local = LocalTime(seconds);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

/*
 * Holds at most one due time and a count of the retries used; callers pass in the time, so nothing
 * here waits or reads a clock.
 */
#include "slots/AutoLinkSchedule.h"

#include "base/StringTable.h"

void CAutoLinkSchedule::PortAppeared(Clock::time_point now) {
    due = now + Settle;
    retriesDone = 0;
}

// Leaves retriesDone alone, so a busy device uses up no retry.
void CAutoLinkSchedule::Postpone(Clock::time_point now) {
    due = now + Settle;
}

void CAutoLinkSchedule::SearchEnded(bool found, Clock::time_point now) {
    // Failed searches wait 1 s, then 2 s; the third finds no retry left and clears the schedule.
    if (found || retriesDone == Retries.size()) {
        Clear();
        return;
    }
    due = now + Retries[retriesDone++];
}

void CAutoLinkSchedule::Clear() {
    due.reset();
    retriesDone = 0;
}

std::optional<CAutoLinkSchedule::Clock::duration> CAutoLinkSchedule::Left(Clock::time_point now) const {
    if (!due) {
        return std::nullopt;
    }
    return std::max(*due - now, Clock::duration::zero());
}

std::string LinkLostText(int port, const std::map<int, std::string>& portMap) {
    std::string text = LoadStr(IdDeviceUnplugged) + " " + (port == 0 ? "USB" : "COM" + std::to_string(port));
    if (const auto path = portMap.find(port); path != portMap.end()) {
        text += " (" + path->second + ")";
    }
    return text;
}

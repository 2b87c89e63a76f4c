/*
 * Repeats the device search until one succeeds, the caller's stop function says so or the time
 * runs out. Between searches the loop sleeps in the port monitor and hands newly added ports to
 * the schedule, which can call for a search ahead of the regular recheck.
 */
#include "slots/DeviceWait.h"

#include "device/DeviceSearch.h"
#include "device/PalCommand.h"
#include "device/PortMonitor.h"
#include "slots/AutoLinkSchedule.h"

#include <algorithm>

namespace {

// How soon a stop request is seen while nothing else happens.
constexpr auto StopCheck = std::chrono::milliseconds(100);

} // namespace

int CDeviceWait::Run(std::optional<Clock::duration> timeout, const std::function<bool()>& stop) {
    const auto deadline = timeout ? Clock::now() + *timeout : Clock::time_point::max();
    CAutoLinkSchedule schedule;
    int result = FindDevice(cmd);
    auto lastSearch = Clock::now();
    while (result != 0) {
        if (stop()) {
            return CPalCmd::UserAbort;
        }
        auto now = Clock::now();
        // Tested only after a failed search, so a timeout of zero still gets one search.
        if (now >= deadline) {
            return result;
        }
        if (schedule.Due(now) || now >= lastSearch + Recheck) {
            result = FindDevice(cmd);
            // Taken after the search, so that a slow search does not use up the pause before the
            // next one.
            lastSearch = Clock::now();
            schedule.SearchEnded(result == 0, lastSearch);
            continue;
        }
        Clock::duration wait =
            std::min<Clock::duration>({StopCheck, std::chrono::milliseconds(CPortMonitor::RescanMilliseconds),
                                       lastSearch + Recheck - now});
        if (const auto left = schedule.Left(now)) {
            wait = std::min(wait, *left);
        }
        wait = std::min(wait, deadline - now);
        // Rounded up: 0.4 ms cut down to 0 would make the loop spin.
        monitor.Wait(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
        for (const PortChange& change : monitor.TakeChanges()) {
            if (change.added) {
                schedule.PortAppeared(Clock::now());
            }
        }
    }
    return 0;
}

/*
 * Runs waits as a loop against a replaceable clock. WaitOnClock fixes a deadline, lets the
 * callback block for as long as the clock grants, reports a fruitless wait through Idle and asks
 * MillisecondsUntil what is left. SleepOnClock is the same loop with a callback that only sleeps.
 */
#include "device/WaitClock.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

class CSystemClock final : public CWaitClock {
public:
    TimePoint Now() override { return std::chrono::steady_clock::now(); }
};

CSystemClock systemClock;
std::atomic<CWaitClock*> current = &systemClock;

} // namespace

CWaitClock& WaitClock() {
    return *current.load(std::memory_order_acquire);
}

void SetWaitClock(CWaitClock* clock) {
    current.store(clock != nullptr ? clock : &systemClock, std::memory_order_release);
}

int MillisecondsUntil(CWaitClock::TimePoint deadline) {
    // Rounding up keeps a wait from ending early: 0.4 ms left gives 1, not 0. The upper limit of
    // one day, 86,400,000 ms, keeps the value within int.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - WaitClock().Now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 24LL * 3600 * 1000));
}

bool WaitOnClock(int milliseconds, const std::function<bool(int realMilliseconds)>& wait) {
    CWaitClock& clock = WaitClock();
    const auto end = clock.Now() + std::chrono::milliseconds(std::max(milliseconds, 0));
    for (int left = std::max(milliseconds, 0);;) {
        const auto wanted = std::chrono::milliseconds(left);
        const auto before = std::chrono::steady_clock::now();
        if (wait(static_cast<int>(clock.RealWait(wanted).count()))) {
            return true;
        }
        // Idle comes before the time left is asked for, so that a clock which advances only there
        // has moved on; otherwise the loop would see the old time again. The blocked time is taken
        // from the real steady clock, which such a clock need not follow.
        clock.Idle(wanted, std::chrono::steady_clock::now() - before);
        left = MillisecondsUntil(end);
        if (left == 0) {
            return false;
        }
    }
}

void SleepOnClock(int milliseconds) {
    WaitOnClock(milliseconds, [](int realMilliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(realMilliseconds));
        return false;
    });
}

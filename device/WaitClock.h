#pragma once

#include <chrono>
#include <functional>

// The time that every wait for the device runs on: deadlines of replies, pauses between commands, the line
// time of a write. The program uses the system's steady clock; a test puts a clock of its own in its place,
// which lets the seconds of a timeout pass in a moment.
class CWaitClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Milliseconds = std::chrono::milliseconds;

    virtual ~CWaitClock() = default;
    virtual TimePoint Now() = 0;
    // How long a wait of `wanted` may really block before it asks the clock again.
    virtual Milliseconds RealWait(Milliseconds wanted) { return wanted; }
    // A wait of `wanted` came back with nothing after blocking `blocked` of real time.
    virtual void Idle(Milliseconds wanted, std::chrono::steady_clock::duration blocked) {
        static_cast<void>(wanted);
        static_cast<void>(blocked);
    }
};

// The clock in use; the system's unless a test set its own (nullptr: the system's again). Set it before any
// device work starts.
CWaitClock& WaitClock();
void SetWaitClock(CWaitClock* clock);

// Milliseconds from now until `deadline` on the wait clock, rounded up; 0 once it has passed.
int MillisecondsUntil(CWaitClock::TimePoint deadline);

// Waits `milliseconds` on the wait clock through `wait`, which blocks for at most the real milliseconds it is
// given and tells whether the wait is over (input came, the line hung up, a cancel). `wait` runs at least
// once, also for a wait of 0. False when the time passed with `wait` never done.
bool WaitOnClock(int milliseconds, const std::function<bool(int realMilliseconds)>& wait);

// Sleeps `milliseconds` on the wait clock.
void SleepOnClock(int milliseconds);

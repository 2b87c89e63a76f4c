#pragma once

#include <algorithm>
#include <chrono>

// The time of the device's end of the line. trvsim keeps the system's steady clock; a test that runs the
// device in its own process gives it the test's clock, on which the long waits of both sides pass at once.
class CSimClock {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~CSimClock() = default;
    virtual Clock::time_point now() { return Clock::now(); }
    // A wait until `deadline` (time_point::max() for none) begins, for input on `lineFd` or (-1) for the
    // time alone; gives how long it may block in real time before it looks at the clock again.
    virtual Clock::duration waitBegins(Clock::time_point deadline, int lineFd) {
        static_cast<void>(lineFd);
        return deadline == Clock::time_point::max() ? Clock::duration::max()
                                                    : std::max(Clock::duration::zero(), deadline - now());
    }
    // The wait has ended: the link goes on with what it found.
    virtual void waitEnds() {}
};

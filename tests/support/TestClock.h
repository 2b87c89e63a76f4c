#pragma once

#include "device/WaitClock.h"

#include <mutex>

// A wait clock on which a wait that sees nothing is over at once: when no input came within a short real
// slice, the clock moves on to the wait's end. For tests whose peer answers at once or never, so that their
// timeouts cost moments; a peer that answers late in real time would be taken for one that never answers.
// Installed for the object's lifetime.
class CTestClock final : public CWaitClock {
public:
    CTestClock();
    ~CTestClock() override;
    CTestClock(const CTestClock&) = delete;
    CTestClock& operator=(const CTestClock&) = delete;

    TimePoint Now() override;
    Milliseconds RealWait(Milliseconds wanted) override;
    void Idle(Milliseconds wanted, std::chrono::steady_clock::duration blocked) override;

private:
    std::mutex mutex;
    std::chrono::steady_clock::duration skipped{};
};

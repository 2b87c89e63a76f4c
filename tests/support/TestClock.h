#pragma once

#include "device/WaitClock.h"

#include <functional>
#include <mutex>
#include <optional>

// A wait clock on which a wait that sees nothing is over at once: when no input came within a short real
// slice, the clock moves on to the wait's end. For tests whose peer answers at once or never, so that their
// timeouts cost moments; a peer that answers late in real time would be taken for one that never answers,
// one that waits on this clock too (SetPeer) answers in time. Installed for the object's lifetime.
class CTestClock final : public CWaitClock {
public:
    CTestClock();
    ~CTestClock() override;
    CTestClock(const CTestClock&) = delete;
    CTestClock& operator=(const CTestClock&) = delete;

    // The peer in the test's process that waits on this clock as well: gives the time up to which it waits
    // for nothing but input, or nothing while it is busy. The clock moves on no further than that time, and
    // not at all while the peer is busy. Empty: no peer.
    using PeerQuietUntil = std::function<std::optional<TimePoint>()>;
    void SetPeer(PeerQuietUntil quietUntil);

    TimePoint Now() override;
    Milliseconds RealWait(Milliseconds wanted) override;
    void Idle(Milliseconds wanted, std::chrono::steady_clock::duration blocked) override;

private:
    std::mutex mutex;
    std::chrono::steady_clock::duration skipped{};
    std::mutex peerMutex;
    PeerQuietUntil peer;
};

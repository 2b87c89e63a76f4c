#include "tests/support/TestClock.h"

#include <algorithm>

namespace {

// Long enough for a peer on a pseudo-terminal to answer, even on a loaded machine.
constexpr CWaitClock::Milliseconds Slice{20};

} // namespace

CTestClock::CTestClock() {
    SetWaitClock(this);
}

CTestClock::~CTestClock() {
    SetWaitClock(nullptr);
}

CWaitClock::TimePoint CTestClock::Now() {
    std::lock_guard lock(mutex);
    return std::chrono::steady_clock::now() + skipped;
}

CWaitClock::Milliseconds CTestClock::RealWait(Milliseconds wanted) {
    return std::min(wanted, Slice);
}

void CTestClock::SetPeer(PeerQuietUntil quietUntil) {
    std::lock_guard lock(peerMutex);
    peer = std::move(quietUntil);
}

void CTestClock::Idle(Milliseconds wanted, std::chrono::steady_clock::duration blocked) {
    std::optional<TimePoint> limit = TimePoint::max();
    {
        std::lock_guard lock(peerMutex);
        if (peer) {
            limit = peer();
        }
    }
    if (!limit) {
        return;
    }
    std::lock_guard lock(mutex);
    const TimePoint now = std::chrono::steady_clock::now() + skipped;
    const auto step = std::max<std::chrono::steady_clock::duration>(wanted - blocked, {});
    skipped += *limit <= now ? std::chrono::steady_clock::duration{} : std::min(step, *limit - now);
}

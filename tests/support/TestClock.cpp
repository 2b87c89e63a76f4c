#include "tests/support/TestClock.h"

#include <algorithm>

namespace {

// Long enough for a peer on a pseudo-terminal to answer, even on a loaded machine.
constexpr CWaitClock::Milliseconds Slice{20};
// With a peer in the test's process the line is taken for quiet only after longer: bytes written to a
// pseudo-terminal reach the other side through a kernel worker, which a loaded machine may run late, and
// meanwhile neither side sees them.
constexpr CWaitClock::Milliseconds PeerSlice{100};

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
    std::lock_guard lock(peerMutex);
    return std::min(wanted, peer ? PeerSlice : Slice);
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

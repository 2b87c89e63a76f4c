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

void CTestClock::Idle(Milliseconds wanted, std::chrono::steady_clock::duration blocked) {
    std::lock_guard lock(mutex);
    skipped += std::max<std::chrono::steady_clock::duration>(wanted - blocked, {});
}

/*
 * Holds the channel code that is the same for any line, built on the virtual waits and reads and
 * on the optional cancel flag.
 */
#include "device/Channel.h"

#include "device/CancelFlag.h"
#include "device/WaitClock.h"

#include <algorithm>

bool CChannel::WaitForBytes(int, int milliseconds) {
    return WaitForInput(milliseconds);
}

bool CChannel::WaitForBytesUntil(int count, CWaitClock::TimePoint deadline) {
    const int left = MillisecondsUntil(deadline);
    return left > 0 && WaitForBytes(count, left);
}

int CChannel::ReadAvailable(std::uint8_t* buffer, int capacity, int& count) {
    // Asking Read only for bytes that have already arrived keeps it from waiting: of 300 waiting
    // bytes, a capacity of 255 takes 255.
    count = std::min(BytesWaiting(), capacity);
    if (count <= 0) {
        count = 0;
        return 0;
    }
    const int result = Read(buffer, count);
    if (result != 0) {
        count = 0;
    }
    return result;
}

bool CChannel::Cancelled() const {
    return cancel != nullptr && cancel->IsSet();
}

bool CChannel::Pause(int milliseconds) const {
    if (cancel != nullptr) {
        return cancel->Sleep(milliseconds);
    }
    SleepOnClock(milliseconds);
    return false;
}

#pragma once

#include <atomic>
#include <cstdint>

// The one flag that stops device work: every wait of a channel watches it, so that setting it ends any wait
// at once. Set() may be called from any thread and from a signal or console handler. One source per
// platform: an eventfd on POSIX, a manual-reset event on Win32.
class CCancelFlag {
public:
    CCancelFlag();
    ~CCancelFlag();
    CCancelFlag(const CCancelFlag&) = delete;
    CCancelFlag& operator=(const CCancelFlag&) = delete;

    void Set();
    // Clears the flag before the next piece of work.
    void Reset();
    bool IsSet() const { return set.load(std::memory_order_acquire); }
    // Sleeps `milliseconds` of the wait clock unless the flag is set first; true when it was set.
    bool Sleep(int milliseconds) const;
    // What a platform wait adds to its own handles: the eventfd on POSIX, the event's HANDLE on Win32.
    std::intptr_t WaitHandle() const { return handle; }

private:
    std::atomic<bool> set = false;
    std::intptr_t handle;
};

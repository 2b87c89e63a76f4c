/*
 * Keeps the flag in an atomic, which IsSet reads, and mirrors it in an eventfd that stays readable
 * until Reset, so that poll wakes.
 */
#include "device/CancelFlag.h"

#include "device/WaitClock.h"

#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

CCancelFlag::CCancelFlag() : handle(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

CCancelFlag::~CCancelFlag() {
    if (handle >= 0) {
        ::close(static_cast<int>(handle));
    }
}

void CCancelFlag::Set() {
    // Stored before the write, so that a waiter woken by the eventfd already finds the flag set.
    set.store(true, std::memory_order_release);
    const std::uint64_t one = 1;
    // Only write(2) here: the flag is set from signal handlers too.
    [[maybe_unused]] const ssize_t written = ::write(static_cast<int>(handle), &one, sizeof one);
}

void CCancelFlag::Reset() {
    set.store(false, std::memory_order_release);
    std::uint64_t count = 0;
    // One read zeroes the counter however often Set ran; being nonblocking, it returns at once
    // when nothing was written.
    [[maybe_unused]] const ssize_t drained = ::read(static_cast<int>(handle), &count, sizeof count);
}

bool CCancelFlag::Sleep(int milliseconds) const {
    return WaitOnClock(milliseconds, [this](int realMilliseconds) {
        pollfd entry{static_cast<int>(handle), POLLIN, 0};
        poll(&entry, 1, realMilliseconds);
        return IsSet();
    });
}

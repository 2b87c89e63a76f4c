/*
 * Keeps the flag in an atomic and mirrors it in an event that sleeping threads wait on.
 */
#include "device/CancelFlag.h"

#include "device/WaitClock.h"

#include <windows.h>

namespace {

HANDLE EventOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

// TRUE asks for manual reset: the event stays signalled until Reset, so one Set ends later waits
// too.
CCancelFlag::CCancelFlag()
    : handle(reinterpret_cast<std::intptr_t>(CreateEventW(nullptr, TRUE, FALSE, nullptr))) {}

CCancelFlag::~CCancelFlag() {
    if (EventOf(handle) != nullptr) {
        CloseHandle(EventOf(handle));
    }
}

void CCancelFlag::Set() {
    // Stored before the event is signalled, so that a woken Sleep returns true.
    set.store(true, std::memory_order_release);
    SetEvent(EventOf(handle));
}

void CCancelFlag::Reset() {
    set.store(false, std::memory_order_release);
    ResetEvent(EventOf(handle));
}

bool CCancelFlag::Sleep(int milliseconds) const {
    return WaitOnClock(milliseconds, [this](int realMilliseconds) {
        WaitForSingleObject(EventOf(handle), static_cast<DWORD>(realMilliseconds));
        return IsSet();
    });
}

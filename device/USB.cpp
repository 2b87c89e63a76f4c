/*
 * Runs the part of the adapter channel that does not depend on the library: opening it, and reads
 * and writes bounded by waitSeconds on the wait clock. Read and Write refuse until Open has set
 * `open`. They build on steps such as ReadAvailable, WriteData and SetRts, and pass a nonzero
 * transfer status to the caller.
 */
#include "device/USB.h"

#include <algorithm>
#include <chrono>

int CUSB::Open(const LineSettings& settings) {
    Close();
    if (const int opened = OpenAdapter(); opened != 0) {
        return opened;
    }
    // Set before SetUp because Purge, its last step, refuses while `open` is false; Close also
    // needs it to release the adapter if the settings fail.
    open = true;
    line = settings;
    if (line.baudRate <= 0 || (line.dataBits != 7 && line.dataBits != 8) || !SetUp()) {
        Close();
        return SetupFailed;
    }
    return 0;
}

int CUSB::Read(std::uint8_t* buffer, int count) {
    if (!open) {
        return OpenFailed;
    }
    const auto deadline = WaitClock().Now() + std::chrono::seconds(waitSeconds);
    int done = 0;
    for (;;) {
        int got = 0;
        if (const int status = ReadAvailable(buffer + done, count - done, got); status != 0) {
            return status;
        }
        done += got;
        // Tested before the cancel and the deadline, so a read that got all its bytes succeeds
        // even when late.
        if (done == count) {
            return 0;
        }
        if (Cancelled()) {
            return TransferCancelled;
        }
        if (WaitClock().Now() >= deadline) {
            return WaitTimeout;
        }
        if (got == 0) {
            PauseForInput();
        }
    }
}

int CUSB::Write(const std::uint8_t* buffer, int count) {
    if (!open) {
        return OpenFailed;
    }
    const auto deadline = WaitClock().Now() + std::chrono::seconds(waitSeconds);
    SetRts(true);
    int written = 0;
    const int status = WriteData(buffer, count, written);
    if (status == 0 && written == count) {
        WaitUntilSent(count, deadline);
    }
    // Lowered before the status is looked at, so a failed or short write does not leave RTS
    // raised.
    SetRts(false);
    if (status != 0) {
        return status;
    }
    return written < count ? WaitTimeout : 0;
}

// RTS may drop only once the last stop bit has left the adapter.
void CUSB::WaitUntilSent(int count, CWaitClock::TimePoint deadline) {
    // Rounded up, so a line time of 10.4 ms waits 11 ms, not 10.
    const auto lineTime =
        static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(line.LineTime(count)).count());
    if (Pause(std::min(lineTime, MillisecondsUntil(deadline)))) {
        return;
    }
    while (StillSending() && WaitClock().Now() < deadline && !Pause(1)) {
    }
}

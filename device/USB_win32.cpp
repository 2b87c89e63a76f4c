#include "device/USB.h"

#include "device/D2xxFunctions.h"
#include "device/WaitClock.h"

#include <windows.h>

#include <timeapi.h>

#include <algorithm>
#include <chrono>
#include <thread>

// D2XX keeps its own receive queue and counts it, so `input` stays unused here. Waits poll that count against
// a deadline on the clock.

namespace {

constexpr unsigned long TransmitterEmpty = 0x4000;
// Milliseconds between two looks at the queue count.
constexpr int PollStep = 1;

} // namespace

CUSB::CUSB(const CFtdiFunctions& functions) : ftdi(functions), handle(nullptr) {}

CUSB::~CUSB() {
    Close();
}

int CUSB::OpenAdapter() {
    unsigned long count = 0;
    if (!ftdi.available) {
        return NotFound;
    }
    const FT_STATUS listed = ftdi.createDeviceInfoList(&count);
    if (listed != FT_OK) {
        return -static_cast<int>(listed);
    }
    if (count == 0) {
        return NotFound;
    }
    if (ftdi.open(0, &handle) != FT_OK) {
        handle = nullptr;
        return OpenFailed;
    }
    // The 1 ms polls below would each last a whole tick of the system timer (15.6 ms) at its default rate;
    // Close ends the finer period again.
    timeBeginPeriod(1);
    return 0;
}

bool CUSB::SetUp() {
    // A latency timer of 1 ms, so that short replies are not held back for the adapter's default 16 ms.
    if (ftdi.setBaudRate(handle, static_cast<unsigned long>(line.baudRate)) != FT_OK ||
        ftdi.setDataCharacteristics(handle, static_cast<unsigned char>(line.dataBits),
                                    static_cast<unsigned char>(line.stopBits),
                                    static_cast<unsigned char>(line.parity)) != FT_OK ||
        ftdi.setFlowControl(handle, FT_FLOW_NONE, 0, 0) != FT_OK || ftdi.setDtr(handle) != FT_OK ||
        ftdi.clrRts(handle) != FT_OK || ftdi.setLatencyTimer(handle, 1) != FT_OK ||
        ftdi.setTimeouts(handle, waitSeconds * 1000, waitSeconds * 1000) != FT_OK) {
        return false;
    }
    return Purge() == 0;
}

void CUSB::Close() {
    if (open) {
        ftdi.close(handle);
        timeEndPeriod(1);
        handle = nullptr;
        open = false;
    }
}

int CUSB::Purge() {
    if (!open || ftdi.purge(handle, FT_PURGE_RX | FT_PURGE_TX) != FT_OK) {
        return OpenFailed;
    }
    return 0;
}

int CUSB::BytesWaiting() {
    unsigned long received = 0;
    if (!open || ftdi.getQueueStatus(handle, &received) != FT_OK) {
        return 0;
    }
    return static_cast<int>(received);
}

void CUSB::PauseForInput() {
    Pause(PollStep);
}

int CUSB::WriteData(const std::uint8_t* buffer, int count, int& written) {
    unsigned long put = 0;
    const FT_STATUS status =
        ftdi.write(handle, const_cast<std::uint8_t*>(buffer), static_cast<unsigned long>(count), &put);
    written = static_cast<int>(put);
    return status != FT_OK ? -static_cast<int>(status) : 0;
}

void CUSB::SetRts(bool raised) {
    if (raised) {
        ftdi.setRts(handle);
    } else {
        ftdi.clrRts(handle);
    }
}

bool CUSB::StillSending() {
    unsigned long status = 0;
    return ftdi.getModemStatus(handle, &status) == FT_OK && (status & TransmitterEmpty) == 0;
}

int CUSB::ReadAvailable(std::uint8_t* buffer, int capacity, int& count) {
    count = 0;
    if (!open) {
        return OpenFailed;
    }
    const int take = std::min(capacity, BytesWaiting());
    if (take == 0) {
        return 0;
    }
    unsigned long got = 0;
    const FT_STATUS status = ftdi.read(handle, buffer, static_cast<unsigned long>(take), &got);
    if (status != FT_OK) {
        return -static_cast<int>(status);
    }
    count = static_cast<int>(got);
    return 0;
}

bool CUSB::WaitForInput(int milliseconds) {
    WaitOnClock(milliseconds, [this](int realMilliseconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMilliseconds);
        while (open && BytesWaiting() == 0 && !Cancelled() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(PollStep));
        }
        return !open || Cancelled() || BytesWaiting() > 0;
    });
    return open && !Cancelled() && BytesWaiting() > 0;
}

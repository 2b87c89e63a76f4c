/*
 * Carries out the adapter steps through libftdi, keeping received bytes in `input`. Fetch adds
 * what the library delivers, and ReadAvailable, BytesWaiting and WaitForInput work from that
 * buffer, so bytes found while counting or waiting stay there for the next read. Close and Purge
 * empty it. The library context survives Close, is reused by the next Open and is freed by the
 * destructor.
 */
#include "device/USB.h"

#include "device/FtdiFunctions.h"
#include "device/WaitClock.h"

#include <algorithm>
#include <cstring>

namespace {

// Line status bit of the adapter's modem status: transmitter empty.
constexpr unsigned short TransmitterEmpty = 0x4000;

ftdi_context* Context(void* handle) {
    return static_cast<ftdi_context*>(handle);
}

} // namespace

CUSB::CUSB(const CFtdiFunctions& functions) : ftdi(functions) {}

CUSB::~CUSB() {
    // Close comes first because it still uses the context.
    Close();
    if (handle != nullptr) {
        ftdi.freeContext(Context(handle));
    }
}

int CUSB::OpenAdapter() {
    // The library starts a thread and a device monitor: only a run that reaches for USB pays for them.
    if (handle == nullptr) {
        handle = ftdi.newContext();
    }
    if (handle == nullptr) {
        return OpenFailed;
    }
    ftdi_device_list* list = nullptr;
    const int count = ftdi.findAll(Context(handle), &list);
    if (count <= 0 || list == nullptr) {
        ftdi.freeList(&list);
        // A negative count is the library's own status and is passed on.
        return count < 0 ? count : NotFound;
    }
    const int opened = ftdi.openDevice(Context(handle), list->dev);
    // Freed only after the open, which takes its device from the list.
    ftdi.freeList(&list);
    return opened != 0 ? OpenFailed : 0;
}

// Applies `line`, which Open must have stored already, and stops at the first setting refused. RTS
// starts low because Write raises it just for the length of a transfer.
bool CUSB::SetUp() {
    // A latency timer of 1 ms, so that short replies are not held back for the adapter's default 16 ms.
    if (ftdi.setBaudRate(Context(handle), line.baudRate) < 0 ||
        ftdi.setLineProperty(Context(handle), static_cast<ftdi_bits_type>(line.dataBits),
                             static_cast<ftdi_stopbits_type>(line.stopBits),
                             static_cast<ftdi_parity_type>(line.parity)) < 0 ||
        ftdi.setFlowControl(Context(handle), SIO_DISABLE_FLOW_CTRL) < 0 ||
        ftdi.setDtr(Context(handle), 1) < 0 || ftdi.setRts(Context(handle), 0) < 0 ||
        ftdi.setLatencyTimer(Context(handle), 1) < 0) {
        return false;
    }
    ftdi.setTimeouts(Context(handle), waitSeconds * 1000, waitSeconds * 1000);
    return Purge() == 0;
}

void CUSB::Close() {
    if (open) {
        ftdi.close(Context(handle));
        open = false;
    }
    inputStart = 0;
    inputCount = 0;
}

int CUSB::Purge() {
    if (!open || ftdi.purge(Context(handle)) < 0) {
        return OpenFailed;
    }
    // Unread bytes here go too, or the next Read would return input from before the purge.
    inputStart = 0;
    inputCount = 0;
    return 0;
}

// Moves unread bytes to the front, then reads into the space behind them. With inputStart 100 and
// inputCount 300, the 300 bytes move to offset 0, overlapping their old place (hence memmove), and
// room is 8192 - 300 = 7892. A full buffer returns 0 without a library call.
int CUSB::Fetch() {
    if (inputStart > 0) {
        std::memmove(input.data(), input.data() + inputStart, static_cast<size_t>(inputCount));
        inputStart = 0;
    }
    const int room = static_cast<int>(input.size()) - inputCount;
    if (room == 0) {
        return 0;
    }
    const int got = ftdi.readData(Context(handle), input.data() + inputCount, room);
    if (got < 0) {
        return got;
    }
    inputCount += got;
    return 0;
}

int CUSB::BytesWaiting() {
    if (!open || Fetch() != 0) {
        return 0;
    }
    return inputCount;
}

void CUSB::PauseForInput() {}

int CUSB::WriteData(const std::uint8_t* buffer, int count, int& written) {
    written = ftdi.writeData(Context(handle), buffer, count);
    // On failure `written` is negative as well, so the status has to be tested first, as Write
    // does.
    return written < 0 ? written : 0;
}

void CUSB::SetRts(bool raised) {
    ftdi.setRts(Context(handle), raised ? 1 : 0);
}

bool CUSB::StillSending() {
    unsigned short status = 0;
    // A failed poll counts as not sending, which ends the loop in WaitUntilSent.
    return ftdi.pollModemStatus(Context(handle), &status) == 0 && (status & TransmitterEmpty) == 0;
}

int CUSB::ReadAvailable(std::uint8_t* buffer, int capacity, int& count) {
    count = 0;
    if (!open) {
        return OpenFailed;
    }
    // Fetches only when the buffer is empty. With 10 bytes buffered and a capacity of 4, 4 are
    // copied and inputCount drops to 6. A zero `count` with status 0 means that nothing has
    // arrived.
    if (inputCount == 0) {
        if (const int status = Fetch(); status != 0) {
            return status;
        }
    }
    count = std::min(inputCount, capacity);
    std::memcpy(buffer, input.data() + inputStart, static_cast<size_t>(count));
    inputStart += count;
    inputCount -= count;
    return 0;
}

bool CUSB::WaitForInput(int milliseconds) {
    // Each fetch waits in the kernel for the adapter's next packet, at most one latency period.
    WaitOnClock(milliseconds, [this](int realMilliseconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMilliseconds);
        // The body runs before the clock is checked, so even a wait of 0 ms fetches once.
        do {
            if (!open || Cancelled() || Fetch() != 0) {
                return true;
            }
        } while (inputCount == 0 && std::chrono::steady_clock::now() < end);
        return inputCount > 0;
    });
    // The lambda also returns true for a closed adapter, a cancel or a failed fetch, so the
    // outcome is worked out afresh here.
    return open && !Cancelled() && inputCount > 0;
}

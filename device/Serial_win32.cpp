#include "device/Serial.h"

#include "base/WideText.h"
#include "device/CancelFlag.h"
#include "device/SerialPort.h"
#include "device/WaitClock.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using TimePoint = CWaitClock::TimePoint;

// Waits on `events` and, when there is one, the cancel flag's event, for `milliseconds` on the wait clock:
// the index of the event that came, or -1 at the deadline or on a cancel.
int WaitForEvents(const HANDLE* events, DWORD count, int milliseconds, const CCancelFlag* cancel) {
    std::vector<HANDLE> all(events, events + count);
    if (cancel != nullptr) {
        all.push_back(reinterpret_cast<HANDLE>(cancel->WaitHandle()));
    }
    int signalled = -1;
    WaitOnClock(milliseconds, [&](int realMilliseconds) {
        const DWORD which = WaitForMultipleObjects(static_cast<DWORD>(all.size()), all.data(), FALSE,
                                                   static_cast<DWORD>(realMilliseconds));
        if (which < WAIT_OBJECT_0 + count) {
            signalled = static_cast<int>(which - WAIT_OBJECT_0);
        }
        return signalled >= 0 || (cancel != nullptr && cancel->IsSet()) || which == WAIT_FAILED;
    });
    return signalled;
}

// A COM port through the Win32 communications interface, opened overlapped. Every wait is bounded by a
// deadline on the wait clock (a count of fixed slices would stretch with the system's timer tick) and ends
// on a cancel.
class CWin32Serial final : public CSerialPort {
public:
    CWin32Serial()
        : CSerialPort(ERROR_FILE_NOT_FOUND, ERROR_INVALID_HANDLE),
          event(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~CWin32Serial() override {
        Close();
        if (event != nullptr) {
            CloseHandle(event);
        }
    }
    CWin32Serial(const CWin32Serial&) = delete;
    CWin32Serial& operator=(const CWin32Serial&) = delete;

    void Close() override {
        if (handle == INVALID_HANDLE_VALUE) {
            return;
        }
        CancelIo(handle);
        CloseHandle(handle);
        handle = INVALID_HANDLE_VALUE;
        lookahead = -1;
        rtsFollowsWrites = false;
    }

    int Purge() override {
        if (handle == INVALID_HANDLE_VALUE) {
            return -1;
        }
        PurgeComm(handle, PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR);
        lookahead = -1;
        return 0;
    }

    int BytesWaiting() override {
        DWORD errors = 0;
        COMSTAT status{};
        if (handle == INVALID_HANDLE_VALUE || !ClearCommError(handle, &errors, &status)) {
            return 0;
        }
        return static_cast<int>(status.cbInQue) + (lookahead >= 0 ? 1 : 0);
    }

    int Read(std::uint8_t* buffer, int count) override {
        if (handle == INVALID_HANDLE_VALUE) {
            return ERROR_INVALID_HANDLE;
        }
        if (count <= 0) {
            return 0;
        }
        const auto deadline = WaitClock().Now() + std::chrono::seconds(waitSeconds);
        DWORD errors = 0;
        ClearCommError(handle, &errors, nullptr);
        int done = 0;
        if (lookahead >= 0) {
            buffer[done++] = static_cast<std::uint8_t>(lookahead);
            lookahead = -1;
        }
        while (done < count) {
            DWORD got = 0;
            const int result = Transfer(false, buffer + done, count - done, deadline, got);
            done += static_cast<int>(got);
            if (result != 0) {
                return result;
            }
        }
        return 0;
    }

    // A one-byte read stands in for poll(): it completes when input arrives, and the byte is kept for Read.
    bool WaitForInput(int milliseconds) override {
        if (handle == INVALID_HANDLE_VALUE) {
            return false;
        }
        if (BytesWaiting() > 0) {
            return true;
        }
        std::uint8_t byte = 0;
        DWORD got = 0;
        Transfer(false, &byte, 1, WaitClock().Now() + std::chrono::milliseconds(milliseconds), got);
        if (got == 1) {
            lookahead = byte;
        }
        return lookahead >= 0;
    }

    // Each channel starts a one-byte read on its own event, and one wait covers them all (in groups of
    // MAXIMUM_WAIT_OBJECTS); a byte that arrives is kept for that channel's Read.
    bool WaitForAnyInput(std::span<CSerial* const> channels, int milliseconds,
                         std::vector<bool>& ready) override {
        const auto deadline = WaitClock().Now() + std::chrono::milliseconds(milliseconds);
        const size_t count = channels.size();
        ready.assign(count, false);
        std::vector<CWin32Serial*> ports(count);
        bool any = false;
        for (size_t i = 0; i < count; ++i) {
            ports[i] = static_cast<CWin32Serial*>(channels[i]);
            ready[i] = ports[i]->handle == INVALID_HANDLE_VALUE || ports[i]->BytesWaiting() > 0;
            any = any || ready[i];
        }
        if (any) {
            return true;
        }
        std::vector<OVERLAPPED> overlapped(count);
        std::vector<std::uint8_t> bytes(count);
        std::vector<HANDLE> events;
        std::vector<size_t> pending;
        for (size_t i = 0; i < count; ++i) {
            overlapped[i].hEvent = ports[i]->event;
            ResetEvent(ports[i]->event);
            if (ReadFile(ports[i]->handle, &bytes[i], 1, nullptr, &overlapped[i]) ||
                GetLastError() == ERROR_IO_PENDING) {
                events.push_back(ports[i]->event);
                pending.push_back(i);
            } else {
                ready[i] = any = true;
            }
        }
        // One place of each group is the cancel flag's.
        constexpr size_t group = MAXIMUM_WAIT_OBJECTS - 1;
        while (!any && !events.empty() && !Cancelled()) {
            const int left = MillisecondsUntil(deadline);
            const bool oneGroup = events.size() <= group;
            for (size_t first = 0; first < events.size() && !any && !Cancelled(); first += group) {
                const DWORD size = static_cast<DWORD>(std::min(group, events.size() - first));
                any = WaitForEvents(events.data() + first, size, oneGroup ? left : std::min(left, 5),
                                    CancelFlag()) >= 0;
            }
            if (left == 0) {
                break;
            }
        }
        for (const size_t i : pending) {
            DWORD got = 0;
            CancelIoEx(ports[i]->handle, &overlapped[i]);
            GetOverlappedResult(ports[i]->handle, &overlapped[i], &got, TRUE);
            if (got == 1) {
                ports[i]->lookahead = bytes[i];
                ready[i] = any = true;
            }
        }
        return any;
    }

    // A port whose device went away refuses every call on its handle.
    bool LineLost() override {
        DWORD errors = 0;
        return handle != INVALID_HANDLE_VALUE && !ClearCommError(handle, &errors, nullptr);
    }

private:
    int OpenPath(const std::string& path) override {
        if (event == nullptr) {
            return static_cast<int>(ERROR_NOT_ENOUGH_MEMORY);
        }
        handle = CreateFileW(Widen(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             FILE_FLAG_OVERLAPPED, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            return static_cast<int>(GetLastError());
        }
        return 0;
    }

    bool IsOpen() const override { return handle != INVALID_HANDLE_VALUE; }

    int WriteSome(const std::uint8_t* data, int count, TimePoint deadline, int& written) override {
        DWORD put = 0;
        const int result = Transfer(true, const_cast<std::uint8_t*>(data), count, deadline, put);
        written = static_cast<int>(put);
        return result;
    }

    void DiscardOutput() override { PurgeComm(handle, PURGE_TXABORT | PURGE_TXCLEAR); }

    // One overlapped transfer, ended by its completion, by the deadline or by a cancel (then cancelled): 0,
    // TransferTimeout, TransferCancelled, or the system's error number. `moved` counts the bytes it moved
    // either way, so none is lost.
    int Transfer(bool write, std::uint8_t* data, int count, TimePoint deadline, DWORD& moved) {
        moved = 0;
        OVERLAPPED overlapped{};
        overlapped.hEvent = event;
        ResetEvent(event);
        const BOOL started = write ? WriteFile(handle, data, static_cast<DWORD>(count), nullptr, &overlapped)
                                   : ReadFile(handle, data, static_cast<DWORD>(count), nullptr, &overlapped);
        if (!started && GetLastError() != ERROR_IO_PENDING) {
            const DWORD error = GetLastError();
            CancelIo(handle);
            return static_cast<int>(error);
        }
        if (WaitForEvents(&event, 1, MillisecondsUntil(deadline), CancelFlag()) == 0) {
            if (!GetOverlappedResult(handle, &overlapped, &moved, FALSE)) {
                return static_cast<int>(GetLastError());
            }
            // Only a read that the port's own timeouts ended comes back short; the caller's deadline decides.
            return moved == 0 && WaitClock().Now() >= deadline ? TransferTimeout : 0;
        }
        CancelIoEx(handle, &overlapped);
        GetOverlappedResult(handle, &overlapped, &moved, TRUE);
        if (static_cast<int>(moved) == count) {
            return 0;
        }
        return Cancelled() ? TransferCancelled : TransferTimeout;
    }

    bool SetUp() override {
        COMMPROP properties{};
        DCB state{};
        state.DCBlength = sizeof state;
        COMMTIMEOUTS timeouts{};
        if (!GetCommProperties(handle, &properties) || !GetCommState(handle, &state) ||
            !GetCommTimeouts(handle, &timeouts) || !LineParameters(state)) {
            return false;
        }
        state.fDtrControl = DTR_CONTROL_ENABLE;
        state.fRtsControl = RTS_CONTROL_TOGGLE;
        if (!SetCommState(handle, &state)) {
            // A port without RTS toggling (a pseudo-terminal under Wine, some adapters): RTS follows the
            // writes by hand where the port has modem lines at all.
            state.fRtsControl = RTS_CONTROL_DISABLE;
            if (!SetCommState(handle, &state)) {
                return false;
            }
            rtsFollowsWrites = EscapeCommFunction(handle, CLRRTS) != FALSE;
        }
        timeouts.ReadIntervalTimeout = 1000;
        DWORD errors = 0;
        if (!SetCommTimeouts(handle, &timeouts) || !SetCommMask(handle, EV_RXCHAR | EV_TXEMPTY | EV_ERR) ||
            !SetupComm(handle, 8192, 8192)) {
            return false;
        }
        ClearCommError(handle, &errors, nullptr);
        return true;
    }

    bool LineParameters(DCB& state) const {
        static constexpr int rates[] = {1200,  2400,   4800,   9600,   19200, 38400,
                                        57600, 115200, 230400, 460800, 921600};
        if (std::find(std::begin(rates), std::end(rates), line.baudRate) == std::end(rates) ||
            line.dataBits < 5 || line.dataBits > 8 || line.parity > Parity::Even ||
            line.stopBits == StopBits::OneAndAHalf) {
            return false;
        }
        state.BaudRate = static_cast<DWORD>(line.baudRate);
        state.ByteSize = static_cast<BYTE>(line.dataBits);
        state.Parity = line.parity == Parity::None  ? NOPARITY
                       : line.parity == Parity::Odd ? ODDPARITY
                                                    : EVENPARITY;
        state.fParity = line.parity != Parity::None;
        state.StopBits = line.stopBits == StopBits::One ? ONESTOPBIT : TWOSTOPBITS;
        // Every other field too: a port keeps what the last program set (XON/XOFF, CTS/DSR handshake, null
        // stripping), and any of them would swallow or hold back bytes of a binary frame.
        state.fBinary = TRUE;
        state.fOutxCtsFlow = FALSE;
        state.fOutxDsrFlow = FALSE;
        state.fDsrSensitivity = FALSE;
        state.fTXContinueOnXoff = TRUE;
        state.fOutX = FALSE;
        state.fInX = FALSE;
        state.fErrorChar = FALSE;
        state.fNull = FALSE;
        state.fAbortOnError = FALSE;
        state.XonChar = 0x11;
        state.XoffChar = 0x13;
        state.ErrorChar = 0;
        state.EofChar = 0;
        state.EvtChar = 0;
        return true;
    }

    void SetRtsLine(bool raised) override { EscapeCommFunction(handle, raised ? SETRTS : CLRRTS); }

    void WaitUntilSent(TimePoint deadline) override {
        DWORD errors = 0;
        COMSTAT status{};
        while (ClearCommError(handle, &errors, &status) && status.cbOutQue > 0 &&
               WaitClock().Now() < deadline) {
            if (Pause(1)) {
                return;
            }
        }
        // The last character's line time, rounded up to the clock's millisecond.
        const auto lastCharacter = std::chrono::duration_cast<std::chrono::milliseconds>(line.LineTime(1));
        Pause(std::min(1 + static_cast<int>(lastCharacter.count()), MillisecondsUntil(deadline)));
    }

    HANDLE event;
    HANDLE handle = INVALID_HANDLE_VALUE;
    // A byte that WaitForInput received ahead of Read; -1 when none.
    int lookahead = -1;
};

} // namespace

std::unique_ptr<CSerial> CSerial::Create() {
    return std::make_unique<CWin32Serial>();
}

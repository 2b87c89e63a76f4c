#pragma once

#include "device/Channel.h"
#include "device/LineSettings.h"
#include "device/WaitClock.h"

#include <array>
#include <chrono>

// The adapter library's calls as a table (FtdiFunctions.h: libftdi; D2xxFunctions.h: FTDI's D2XX on Windows,
// loaded at run time), so that tests put a fake adapter in its place.
struct CFtdiFunctions;
const CFtdiFunctions& LibFtdi();

// The byte channel through the first FTDI USB-serial adapter attached, reached through the library's table.
// libftdi has no count of waiting bytes, so what the adapter delivers is kept in `input`.
class CUSB final : public CChannel {
public:
    // The status for an adapter that is not there (also: no adapter library).
    static constexpr int NotFound = -3;
    static constexpr int OpenFailed = 1;
    static constexpr int SetupFailed = -4;
    // A transfer that did not complete within waitSeconds.
    static constexpr int WaitTimeout = 258;

    explicit CUSB(const CFtdiFunctions& functions = LibFtdi());
    ~CUSB() override;
    CUSB(const CUSB&) = delete;
    CUSB& operator=(const CUSB&) = delete;

    // Closes the open adapter, then opens the first one listed at `settings`: 0; the listing's status, or
    // NotFound when none is attached; OpenFailed; or SetupFailed (the adapter is then closed).
    int Open(const LineSettings& settings);

    void Close() override;
    // 0, or OpenFailed when no adapter is open or the purge fails.
    int Purge() override;
    int BytesWaiting() override;
    // 0, OpenFailed without an adapter, the library's status, WaitTimeout or TransferCancelled.
    int Read(std::uint8_t* buffer, int count) override;
    int Write(const std::uint8_t* buffer, int count) override;
    bool WaitForInput(int milliseconds) override;
    int ReadAvailable(std::uint8_t* buffer, int capacity, int& count) override;

private:
    // Opens the first adapter listed: 0, the listing's status, NotFound or OpenFailed.
    int OpenAdapter();
    bool SetUp();
    // Moves what the adapter has received behind `input`; 0 or the library's status.
    int Fetch();
    // Waits a moment for input when a read found none; a fetch of libftdi has waited already.
    void PauseForInput();
    // Hands `count` bytes to the adapter: 0 with `written` set, or the library's status.
    int WriteData(const std::uint8_t* buffer, int count, int& written);
    void SetRts(bool raised);
    void WaitUntilSent(int count, CWaitClock::TimePoint deadline);
    // Whether the adapter's transmitter still holds bytes; false when its status cannot be read.
    bool StillSending();

    static constexpr int waitSeconds = 1;
    const CFtdiFunctions& ftdi;
    // The library's handle: libftdi's context (made on the first Open), or D2XX's handle of the open adapter.
    void* handle = nullptr;
    bool open = false;
    LineSettings line;
    std::array<std::uint8_t, 8192> input{};
    int inputStart = 0;
    int inputCount = 0;
};

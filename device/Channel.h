#pragma once

#include "device/WaitClock.h"

#include <cstdint>

class CCancelFlag;

// The byte channel to the device: a COM port or the USB adapter. It knows nothing of frames; CPalCmd
// drives it in the order purge, write, then WaitForBytes/ReadAvailable until the reply is complete.
class CChannel {
public:
    // What a transfer gives when the cancel flag ended its wait.
    static constexpr int TransferCancelled = -6;

    virtual ~CChannel() = default;

    // Every wait of the channel ends as soon as `flag` is set; nullptr: no flag.
    void SetCancelFlag(const CCancelFlag* flag) { cancel = flag; }
    const CCancelFlag* CancelFlag() const { return cancel; }

    // Closes the channel; nothing happens when it is not open.
    virtual void Close() = 0;
    // Discards both queues and aborts pending transfers.
    virtual int Purge() = 0;
    // Received bytes ready to be read at once; 0 when the query fails.
    virtual int BytesWaiting() = 0;
    // Transfers exactly `count` bytes within the channel's wait limit; 0, or a channel error.
    virtual int Read(std::uint8_t* buffer, int count) = 0;
    virtual int Write(const std::uint8_t* buffer, int count) = 0;
    // Sleeps until input is waiting or `milliseconds` have passed. False when the whole time passed without
    // input, when no input can come (the line hung up), so the caller's deadline is then reached, or when
    // the cancel flag was set.
    virtual bool WaitForInput(int milliseconds) = 0;
    // As WaitForInput, for a reply of which `count` bytes are still to come: a channel that knows its line's
    // speed may sleep their line time instead, so that they are taken with one read rather than a wake for
    // each piece the line delivers.
    virtual bool WaitForBytes(int count, int milliseconds);
    // WaitForBytes until `deadline` on the wait clock; false at once when it has passed.
    bool WaitForBytesUntil(int count, CWaitClock::TimePoint deadline);
    // Takes what has arrived, at most `capacity` bytes, without waiting: 0 with `count` set (0 when nothing
    // has arrived), or a channel error.
    virtual int ReadAvailable(std::uint8_t* buffer, int capacity, int& count);

protected:
    bool Cancelled() const;
    // Sleeps `milliseconds` on the wait clock unless the cancel flag is set first; true when it was set.
    bool Pause(int milliseconds) const;

private:
    const CCancelFlag* cancel = nullptr;
};

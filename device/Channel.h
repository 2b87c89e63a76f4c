#pragma once

#include <cstdint>

// The byte channel to the device: a COM port or the USB adapter. It knows nothing of frames; CPalCmd
// drives it in the order purge, write, then BytesWaiting/Read until the reply is complete.
class CChannel {
public:
    virtual ~CChannel() = default;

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
    // input, or when no input can come (the line hung up), so the caller's deadline is then reached.
    virtual bool WaitForInput(int milliseconds) = 0;
};

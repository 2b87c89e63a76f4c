#pragma once

#include "base/PrivateFile.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>

// A trace of the link for support: one line per event, each with its local time to the millisecond: the port
// opened and the outcome, every frame sent ("> ") and received ("< ") in hex, and the result code of each
// exchange ("= "). The access code, the seed, the key and the checksums of the frames that carry them are
// written as "**", also where a line that echoes repeats a request, so a trace can be sent with a problem
// report.
class CFrameTrace {
public:
    // Appends to `file`, which is created readable by its owner alone; Good() tells whether it could be
    // opened.
    explicit CFrameTrace(const std::string& file);

    bool Good() const { return out != nullptr; }

    void PortOpened(const std::string& port, const std::string& path, int result);
    void Sent(std::span<const std::uint8_t> frame);
    void Received(std::span<const std::uint8_t> frame);
    void Result(int code);
    // A line of the program's own about what happened around the link (settings it took over, for one).
    void Note(const std::string& text);

    // A request frame in hex with its secret bytes masked.
    static std::string MaskedRequest(std::span<const std::uint8_t> frame);
    // A frame received after `request` in hex with its secret bytes masked: the seed of a seed reply, and
    // the secrets of a frame that repeats the request.
    static std::string MaskedReply(std::span<const std::uint8_t> request,
                                   std::span<const std::uint8_t> frame);

private:
    void Line(const std::string& text);

    std::mutex lock;
    PrivateFile out;
    // The start of the last request sent: length and command byte.
    std::array<std::uint8_t, 2> lastRequest{};
};

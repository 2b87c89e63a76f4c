#include "device/FrameTrace.h"

#include "base/CalendarTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// Requests that carry the access code or the key: the length and command bytes that open the frame, and the
// frame bytes that hold the secret.
struct SecretBytes {
    std::uint8_t length;
    std::uint8_t command;
    std::size_t first;
    std::size_t count;
};
constexpr SecretBytes Secrets[] = {
    {3, 0x03, 2, 2},  // OpenSlotRead: access code
    {20, 0x05, 3, 2}, // OpenSlotWrite: slot, then access code
    {4, 0x32, 2, 3},  // SendKey: key
    {3, 0x80, 2, 2},  // BeginProgramming: access code
};
// The seed in the reply to RequestSeed: with the key it sent back, it would give the access code away.
constexpr std::uint8_t SeedCommand = 0x31;
constexpr SecretBytes SeedReply = {0, SeedCommand, 2, 3};

// Each byte is three characters ("XX "); the checksum, the last byte, would give the secret's sum away.
void Mask(std::string& text, std::size_t frameSize, const SecretBytes& secret) {
    for (std::size_t i = secret.first; i < secret.first + secret.count && i < frameSize; ++i)
        text.replace(i * 3, 2, "**");
    text.replace((frameSize - 1) * 3, 2, "**");
}

std::string Hex(std::span<const std::uint8_t> frame) {
    std::string text;
    char byte[4];
    for (const std::uint8_t value : frame) {
        std::snprintf(byte, sizeof byte, "%s%02X", text.empty() ? "" : " ", value);
        text += byte;
    }
    return text;
}

std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::tm local = LocalTime(seconds);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + length, sizeof text - length, ".%03lld", static_cast<long long>(millis));
    return text;
}

} // namespace

CFrameTrace::CFrameTrace(const std::string& file) : out(OpenPrivateAppend(file)) {}

std::string CFrameTrace::MaskedRequest(std::span<const std::uint8_t> frame) {
    std::string text = Hex(frame);
    if (frame.size() < 2)
        return text;
    for (const SecretBytes& secret : Secrets) {
        if (frame[1] == secret.command)
            Mask(text, frame.size(), secret);
    }
    return text;
}

std::string CFrameTrace::MaskedReply(std::span<const std::uint8_t> request,
                                     std::span<const std::uint8_t> frame) {
    std::string text = Hex(frame);
    if (frame.size() < 2)
        return text;
    // A line that echoes, or a request that comes back late, hands a request in as a reply. No reply opens
    // like one of these requests: a reply's second byte is its status.
    for (const SecretBytes& secret : Secrets) {
        if (frame[0] == secret.length && frame[1] == secret.command)
            Mask(text, frame.size(), secret);
    }
    if (request.size() >= 2 && request[1] == SeedCommand)
        Mask(text, frame.size(), SeedReply);
    return text;
}

void CFrameTrace::PortOpened(const std::string& port, const std::string& path, int result) {
    Line("open " + port + (path.empty() ? "" : " " + path) + ": " + std::to_string(result));
}

void CFrameTrace::Sent(std::span<const std::uint8_t> frame) {
    {
        std::lock_guard guard(lock);
        std::copy_n(frame.begin(), std::min(frame.size(), lastRequest.size()), lastRequest.begin());
    }
    Line("> " + MaskedRequest(frame));
}

void CFrameTrace::Received(std::span<const std::uint8_t> frame) {
    std::array<std::uint8_t, 2> request;
    {
        std::lock_guard guard(lock);
        request = lastRequest;
    }
    Line("< " + MaskedReply(request, frame));
}

void CFrameTrace::Result(int code) {
    Line("= " + std::to_string(code));
}

void CFrameTrace::Note(const std::string& text) {
    Line("# " + text);
}

void CFrameTrace::Line(const std::string& text) {
    std::lock_guard guard(lock);
    if (!out)
        return;
    // Flushed at once: a trace is most wanted when the program does not end well.
    std::fprintf(out.get(), "%s %s\n", Timestamp().c_str(), text.c_str());
    std::fflush(out.get());
}

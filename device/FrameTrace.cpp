#include "device/FrameTrace.h"

#include "base/CalendarTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// Requests that carry the access code or the key: the command byte and the frame bytes that hold them.
struct SecretBytes {
    std::uint8_t command;
    std::size_t first;
    std::size_t count;
};
constexpr SecretBytes Secrets[] = {
    {0x03, 2, 2}, // OpenSlotRead: access code
    {0x05, 3, 2}, // OpenSlotWrite: slot, then access code
    {0x32, 2, 3}, // SendKey: key
    {0x80, 2, 2}, // BeginProgramming: access code
};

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

CFrameTrace::CFrameTrace(const std::string& file) : out(file, std::ios::app) {}

std::string CFrameTrace::MaskedRequest(std::span<const std::uint8_t> frame) {
    std::string text = Hex(frame);
    if (frame.size() < 2)
        return text;
    for (const SecretBytes& secret : Secrets) {
        if (frame[1] != secret.command)
            continue;
        // Each byte is three characters ("XX "); the checksum, the last byte, would give the secret's sum
        // away.
        for (std::size_t i = secret.first; i < secret.first + secret.count && i < frame.size(); ++i)
            text.replace(i * 3, 2, "**");
        text.replace((frame.size() - 1) * 3, 2, "**");
    }
    return text;
}

void CFrameTrace::PortOpened(const std::string& port, const std::string& path, int result) {
    Line("open " + port + (path.empty() ? "" : " " + path) + ": " + std::to_string(result));
}

void CFrameTrace::Sent(std::span<const std::uint8_t> frame) {
    Line("> " + MaskedRequest(frame));
}

void CFrameTrace::Received(std::span<const std::uint8_t> frame) {
    Line("< " + Hex(frame));
}

void CFrameTrace::Result(int code) {
    Line("= " + std::to_string(code));
}

void CFrameTrace::Line(const std::string& text) {
    std::lock_guard guard(lock);
    // Flushed at once: a trace is most wanted when the program does not end well.
    out << Timestamp() << ' ' << text << std::endl;
}

#pragma once

#include <chrono>

// The codes are those of the adapter libraries (libftdi, D2XX), which take them as they stand.
enum class Parity { None, Odd, Even, Mark, Space };
enum class StopBits { One, OneAndAHalf, Two };

// How a serial line sends its bytes; every channel to the device is opened with one of these.
struct LineSettings {
    int baudRate = 0;
    int dataBits = 0;
    Parity parity = Parity::None;
    StopBits stopBits = StopBits::One;

    // Bits on the wire for one byte: start bit, data bits, parity bit, stop bits (one and a half as two).
    constexpr int FrameBits() const {
        return 1 + dataBits + (parity == Parity::None ? 0 : 1) + (stopBits == StopBits::One ? 1 : 2);
    }
    // How long `count` bytes take on the line; zero for a line without a speed.
    constexpr std::chrono::microseconds LineTime(int count) const {
        return std::chrono::microseconds(baudRate > 0 ? 1'000'000LL * FrameBits() * count / baudRate : 0);
    }
};

// The device's line: 57600 baud, 8 data bits, no parity, one stop bit.
inline constexpr LineSettings DeviceLine{57600, 8, Parity::None, StopBits::One};

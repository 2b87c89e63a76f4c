#pragma once

#include <cstdint>
#include <span>
#include <string>

// The SHA-256 of `bytes` as 64 lower-case hexadecimal digits; the empty text when the system could not hash.
// One source per platform: Nettle on Linux, the system's CNG on Windows.
std::string Sha256Hex(std::span<const std::uint8_t> bytes);

/*
 * Sums the bytes of a frame into its checksum and converts integers to and from big-endian fields.
 */
#include "device/Frame.h"

#include <numeric>

std::uint8_t FrameChecksum(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0U));
}

void PutFrameNumber(std::uint8_t* at, unsigned int value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        // The cast keeps the low byte; whatever of `value` does not fit into `width` bytes is
        // dropped.
        at[i] = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
}

int FrameNumber(const std::uint8_t* at, int width) {
    int value = 0;
    for (int i = 0; i < width; ++i) {
        value = value << 8 | at[i];
    }
    return value;
}

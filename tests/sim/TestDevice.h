/*
 * Pairs a running simulator with a connected client and gives the tests helpers to build
 * big-endian request bytes and to judge replies by status byte and checksum.
 */
#pragma once

#include "tests/sim/SimClient.h"
#include "tests/support/SimProcess.h"

#include <numeric>
#include <string>
#include <vector>

namespace trvtest {

// A simulator and a client on its terminal.
struct TestDevice {
    explicit TestDevice(const std::vector<std::string>& args = {}) : sim(args), client(sim.ptyPath()) {}

    // The order matters: members are initialised as declared, and the client needs the terminal
    // path of a simulator that already exists.
    SimProcess sim;
    SimClient client;
};

inline bool isOk(const Bytes& reply) {
    return reply.size() >= 3 && reply[1] == 0x00 && SimClient::checksumOk(reply);
}

// The device error code of an error reply, -1 for any other reply.
inline int errorCode(const Bytes& reply) {
    return reply.size() >= 5 && reply[1] == 0x7F && SimClient::checksumOk(reply) ? reply[3] : -1;
}

// Only for replies that errorCode accepts: the text lies between the four leading bytes and the
// checksum.
inline std::string errorText(const Bytes& reply) {
    return std::string(reply.begin() + 4, reply.end() - 1);
}

inline Bytes be16(int value) {
    return {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

inline Bytes be24(int value) {
    return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Sums the bytes and keeps the low 16 bits.
inline int sum16(const Bytes& bytes, size_t from, size_t count) {
    return static_cast<int>(std::accumulate(bytes.begin() + static_cast<long>(from),
                                            bytes.begin() + static_cast<long>(from + count), 0u) &
                            0xFFFF);
}

} // namespace trvtest

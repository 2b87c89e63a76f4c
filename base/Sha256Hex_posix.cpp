/*
 * Hashes the bytes in one pass with Nettle and writes the 32-byte digest as text.
 */
#include "base/Sha256Hex.h"

#include <cstdio>
#include <nettle/sha2.h>

std::string Sha256Hex(std::span<const std::uint8_t> bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), bytes.data());
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    std::string hex;
    for (const std::uint8_t byte : digest) {
        // Two digits and the terminating zero; %02x keeps the leading zero, so 10 gives "0a" and
        // the length stays 64.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

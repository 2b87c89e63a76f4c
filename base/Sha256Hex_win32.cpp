/*
 * Hashes the bytes through CNG in a chain of calls, releases the handles and writes the digest as
 * text.
 */
#include "base/Sha256Hex.h"

#include <windows.h>

#include <bcrypt.h>
#include <cstdio>

std::string Sha256Hex(std::span<const std::uint8_t> bytes) {
    unsigned char digest[32] = {};
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    // Each call needs the one before it, and && stops at the first failure. Handles not reached
    // stay null, which the cleanup below tests.
    bool done =
        BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0) == 0 &&
        BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0) == 0 &&
        BCryptHashData(hash, const_cast<PUCHAR>(bytes.data()), static_cast<ULONG>(bytes.size()), 0) == 0 &&
        BCryptFinishHash(hash, digest, sizeof digest, 0) == 0;
    // The hash goes before the provider it was created from, and both are released before a
    // failure returns.
    if (hash != nullptr)
        BCryptDestroyHash(hash);
    if (algorithm != nullptr)
        BCryptCloseAlgorithmProvider(algorithm, 0);
    if (!done)
        return {};
    std::string hex;
    // Each byte gives exactly two digits, so 32 bytes make 64.
    for (const unsigned char byte : digest) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

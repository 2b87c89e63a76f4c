#pragma once

#include "base/Sha256Hex.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The manifest of a backup made by `trvctl backup`: the device's identity, the date, and one line per slot
// read with its file, size, SHA-256 and description. A text file, so that a workshop can read it and check
// the files with sha256sum.
struct BackupManifest {
    struct Slot {
        std::string slot, file, description, sha256;
        std::size_t size = 0;
    };

    std::string date; // UTC, ISO 8601
    std::string port, hardware, firmware, family, description;
    std::vector<Slot> entries;

    static constexpr const char* FileName = "manifest.txt";
    // Beside the manifest: the slot files' SHA-256 as `sha256sum -c` checks them.
    static constexpr const char* SumsFileName = "SHA256SUMS";

    std::string Text() const;
    std::string Sums() const;
};

// The lines of a SHA256SUMS file as (SHA-256, file name); false when a line is not "<64 hex digits>  name" or
// "<64 hex digits> *name", or names a file outside its folder.
bool ParseSha256Sums(const std::string& text, std::vector<std::pair<std::string, std::string>>& sums);

// The current time in UTC as 2026-12-18T01:40:00Z.
std::string UtcNow();

// The file name of a slot's image in a backup: ori.ori, mod1.mod, ...
std::string BackupFileName(const std::string& slot);

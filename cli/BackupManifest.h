#pragma once

#include "base/Sha256Hex.h"

#include <cstdint>
#include <span>
#include <string>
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

    std::string Text() const;
};

// The current time in UTC as 2026-12-18T01:40:00Z.
std::string UtcNow();

// The file name of a slot's image in a backup: ori.ori, mod1.mod, ...
std::string BackupFileName(const std::string& slot);

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Firmware files lie in TRV/ beside the program: "F" + family in three digits + anything + ".FMW".
// The version is the number from the sixth character on, in hundredths: F013_210.FMW is family 13, 2.10.

constexpr std::size_t FirmwareBlockSize = 1024;
// The most that the device's program memory can hold, far below what an image may be: a larger file is no
// firmware of this device, and sending it would take many minutes with the device unusable throughout.
constexpr std::size_t LargestFirmwareFile = std::size_t{1} << 20;

struct CFirmwareName {
    int version = 0;     // hundredths: 210 is 2.10
    std::string release; // as shown: "2.10"
};

// The name's version and release, or nothing when the name does not belong to the family or carries no
// digits from its sixth character on (such a file has no version, so it is never offered).
std::optional<CFirmwareName> ParseFirmwareName(const std::string& name, int family);

struct CFirmwareList {
    std::vector<std::string> names; // sorted without regard to case; the last is the one to program
    int highestVersion = -1;        // over every file of the family, listed or not
};

// TRV/ beside the program.
std::filesystem::path FirmwareFolder();

// The firmware files of a family in a folder. Variant 'K' does not list versions below 2.00.
CFirmwareList ListFirmwareFiles(const std::filesystem::path& folder, int family, char variant);

// The whole content of a firmware file; false when it is not a file that can be read, or is larger than any
// firmware (it is then not read).
bool LoadFirmwareImage(const std::filesystem::path& path, std::vector<std::uint8_t>& image);

// Number of 1024-byte blocks in an image that can be programmed, or 0 when its size is not a whole,
// non-zero number of blocks no larger than LargestFirmwareFile: a device given a cut image would be left with
// a firmware nobody chose.
std::size_t FirmwareBlockCount(std::size_t imageSize);

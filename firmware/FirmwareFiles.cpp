/*
 * Finds firmware files by their names, reads them and divides them into blocks. ParseFirmwareName
 * decides whether a name belongs to a family; ListFirmwareFiles applies it to the files of a
 * folder and holds back the versions that the variant does not take. LoadFirmwareImage reads a
 * file up to a size limit, and FirmwareBlockCount then tells whether the content can be sent in
 * whole blocks. No state is kept between calls.
 */
#include "firmware/FirmwareFiles.h"

#include "base/ProgramFolder.h"
#include "firmware/FirmwareChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

bool equalNoCase(char a, char b) {
    // toupper is undefined for negative values other than EOF, hence the casts of a char that may
    // be signed.
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), equalNoCase);
}

bool endsWithNoCase(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(), equalNoCase);
}

bool lessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
    });
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<CFirmwareName> ParseFirmwareName(const std::string& name, int family) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "F%03d", family);
    const std::string suffix = ".FMW";
    // The length test keeps prefix and suffix from sharing characters, and lets the character
    // after the prefix be anything.
    if (family < 0 || name.size() < std::strlen(prefix) + suffix.size() || !startsWithNoCase(name, prefix) ||
        !endsWithNoCase(name, suffix))
        return std::nullopt;

    constexpr std::size_t versionAt = 5;
    // F013_.FMW passes the tests above but has a dot at index 5, so it is refused here.
    if (name.size() <= versionAt || !isDigit(name[versionAt]))
        return std::nullopt;

    CFirmwareName parsed;
    // The bound ends the loop at nine significant digits at most, which still fit a 32-bit int.
    for (std::size_t i = versionAt; i < name.size() && isDigit(name[i]) && parsed.version < 100000000; ++i)
        parsed.version = parsed.version * 10 + (name[i] - '0');
    // F013_210.FMW gives "2", a dot and "10". The suffix guarantees that there are characters
    // after the first digit.
    parsed.release = name.substr(versionAt, 1) + "." + name.substr(versionAt + 1, 2);
    return parsed;
}

std::filesystem::path FirmwareFolder() {
    return ShippedFolder() / "TRV";
}

CFirmwareList ListFirmwareFiles(const std::filesystem::path& folder, int family, char variant) {
    CFirmwareList list;
    std::error_code error;
    // A folder that cannot be opened yields no entries, so the list comes back empty with
    // highestVersion at -1.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_directory(error))
            continue;
        const std::string name = entry.path().filename().string();
        const auto parsed = ParseFirmwareName(name, family);
        if (!parsed)
            continue;
        list.highestVersion = std::max(list.highestVersion, parsed->version);
        if (!VariantTakesVersion(variant, parsed->version))
            continue;
        list.names.push_back(name);
    }
    // The directory gives its entries in no particular order; without the sort the last name would
    // mean nothing.
    std::sort(list.names.begin(), list.names.end(), lessNoCase);
    return list;
}

bool LoadFirmwareImage(const std::filesystem::path& path, std::vector<std::uint8_t>& image) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // One byte more than any firmware tells a larger file, which is read no further.
    std::vector<std::uint8_t> content(LargestFirmwareFile + 1);
    in.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(content.size()));
    // Reading past the end of a shorter file sets failbit, not badbit, so the count of bytes read
    // gives the true size and only bad() tells an error.
    content.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad() || content.size() > LargestFirmwareFile)
        return false;
    // The caller's image is replaced only here, so a failed load leaves it as it was.
    image = std::move(content);
    return true;
}

std::size_t FirmwareBlockCount(std::size_t imageSize) {
    // 2048 bytes make 2 blocks; 1500 bytes make none.
    if (imageSize == 0 || imageSize % FirmwareBlockSize != 0 || imageSize > LargestFirmwareFile)
        return 0;
    return imageSize / FirmwareBlockSize;
}

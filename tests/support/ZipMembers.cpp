#include "tests/support/ZipMembers.h"

#include <cstdint>
#include <stdexcept>

namespace {

std::uint32_t At(std::string_view bytes, std::size_t offset, int width) {
    if (offset + static_cast<std::size_t>(width) > bytes.size())
        throw std::runtime_error("zip: field past the end at " + std::to_string(offset));
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    return value;
}

// Computed bit by bit, not with the archive's table.
std::uint32_t Crc32(std::string_view data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

} // namespace

std::map<std::string, std::string> ZipMembers(std::string_view zip) {
    if (zip.size() < 22)
        throw std::runtime_error("zip: too short");
    const std::size_t end = zip.size() - 22;
    if (At(zip, end, 4) != 0x06054B50)
        throw std::runtime_error("zip: no end of central directory");
    const std::uint32_t count = At(zip, end + 10, 2);
    std::size_t entry = At(zip, end + 16, 4);
    if (entry + At(zip, end + 12, 4) != end)
        throw std::runtime_error("zip: central directory size");
    std::map<std::string, std::string> members;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (At(zip, entry, 4) != 0x02014B50)
            throw std::runtime_error("zip: central entry signature");
        const std::uint32_t crc = At(zip, entry + 16, 4);
        const std::uint32_t size = At(zip, entry + 20, 4);
        const std::uint32_t nameSize = At(zip, entry + 28, 2);
        const std::size_t local = At(zip, entry + 42, 4);
        const std::string name(zip.substr(entry + 46, nameSize));
        if (At(zip, entry + 10, 2) != 0 || At(zip, local, 4) != 0x04034B50 || At(zip, local + 8, 2) != 0 ||
            At(zip, local + 14, 4) != crc || At(zip, local + 22, 4) != size ||
            zip.substr(local + 30, At(zip, local + 26, 2)) != name)
            throw std::runtime_error("zip: local header of " + name);
        const std::size_t data = local + 30 + At(zip, local + 26, 2) + At(zip, local + 28, 2);
        if (data + size > zip.size() || Crc32(zip.substr(data, size)) != crc)
            throw std::runtime_error("zip: data of " + name);
        members[name] = std::string(zip.substr(data, size));
        entry += 46 + nameSize + At(zip, entry + 30, 2) + At(zip, entry + 32, 2);
    }
    return members;
}

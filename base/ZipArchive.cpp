/*
 * Builds a zip archive in memory in two stages. Add appends a member's local header, name and
 * bytes to the data and remembers its fields; Bytes copies that data and appends a directory entry
 * for each remembered member, then the end record. Recorded offsets count from the start of the
 * data, so nothing may be put in front of it. Bytes leaves the object unchanged, so members can
 * still be added afterwards.
 */
#include "base/ZipArchive.h"

#include "base/CalendarTime.h"

#include <array>

namespace {

// Bit 11: names are UTF-8.
constexpr std::uint16_t Utf8Names = 0x0800;
// 2.0, the version that readers need for stored members and folders.
constexpr std::uint16_t NeededVersion = 20;

// Writes the low byte first whatever the machine's own byte order, and drops bits above the
// sixteenth.
void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// The low half goes first, so 0x04034B50 comes out as the bytes 50 4B 03 04.
void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Entry n is what eight single-bit steps make of the byte n, which lets Crc32 take a whole byte
// per lookup. For 128, seven shifts leave 1 and the eighth gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> CrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

} // namespace

// What a member's local header and its entry in the central directory both say, in the same order.
void CZipArchive::PutMemberFields(std::string& out, const Member& member) {
    Put16(out, NeededVersion);
    Put16(out, Utf8Names);
    Put16(out, 0); // stored
    Put16(out, member.dosTime);
    Put16(out, member.dosDate);
    Put32(out, member.crc);
    // Compressed and uncompressed size, equal because members are stored.
    Put32(out, member.size);
    Put32(out, member.size);
    Put16(out, static_cast<std::uint32_t>(member.name.size()));
}

std::uint32_t CZipArchive::Crc32(std::string_view bytes) {
    static constexpr std::array<std::uint32_t, 256> Table = CrcTable();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes)
        crc = Table[(crc ^ static_cast<unsigned char>(c)) & 0xFF] ^ (crc >> 8);
    // With no input the two inversions cancel out, so an empty member has CRC 0.
    return crc ^ 0xFFFFFFFFu;
}

void CZipArchive::Add(const std::string& name, std::string_view bytes, std::time_t modified) {
    Member member;
    member.name = name;
    member.crc = Crc32(bytes);
    member.size = static_cast<std::uint32_t>(bytes.size());
    // MS-DOS time: two-second steps, years from 1980.
    const std::tm local = LocalTime(modified);
    const int year = local.tm_year + 1900 < 1980 ? 1980 : local.tm_year + 1900;
    // 14:30:45 packs as 14, 30 and 22, or 0x73D6, and reads back as 14:30:44.
    member.dosTime = static_cast<std::uint16_t>(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2);
    member.dosDate = static_cast<std::uint16_t>((year - 1980) << 9 | (local.tm_mon + 1) << 5 | local.tm_mday);
    // Taken before anything is appended, so it points at this member's local header.
    member.offset = static_cast<std::uint32_t>(data.size());

    Put32(data, 0x04034B50);
    PutMemberFields(data, member);
    Put16(data, 0); // extra field
    data += member.name;
    data += bytes;
    members.push_back(std::move(member));
}

std::string CZipArchive::Bytes() const {
    std::string out = data;
    const auto directoryStart = static_cast<std::uint32_t>(out.size());
    for (const Member& member : members) {
        Put32(out, 0x02014B50);
        Put16(out, NeededVersion); // made by
        PutMemberFields(out, member);
        Put16(out, 0); // extra field
        Put16(out, 0); // comment
        Put16(out, 0); // disk
        Put16(out, 0); // internal attributes
        Put32(out, 0); // external attributes
        Put32(out, member.offset);
        out += member.name;
    }
    // Measured before the end record is added, which is not part of the directory.
    const auto directorySize = static_cast<std::uint32_t>(out.size()) - directoryStart;
    Put32(out, 0x06054B50);
    Put16(out, 0);
    Put16(out, 0);
    // Entries on this disk, then in the whole archive; the same number, as there is one disk.
    Put16(out, static_cast<std::uint32_t>(members.size()));
    Put16(out, static_cast<std::uint32_t>(members.size()));
    Put32(out, directorySize);
    Put32(out, directoryStart);
    Put16(out, 0);
    return out;
}

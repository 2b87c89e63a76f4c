#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// A zip archive made in memory, its members stored as they are: what a support bundle of a few text files
// needs, and what every system opens without a tool of its own. No member or archive may reach 4 GiB.
class CZipArchive {
public:
    // Adds a member named `name` (UTF-8, '/' between folders) with the local time `modified`.
    void Add(const std::string& name, std::string_view data, std::time_t modified);
    // The whole archive: the members, then the central directory.
    std::string Bytes() const;

    static std::uint32_t Crc32(std::string_view data);

private:
    struct Member {
        std::string name;
        std::uint32_t crc = 0;
        std::uint32_t size = 0;
        std::uint16_t dosTime = 0, dosDate = 0;
        std::uint32_t offset = 0;
    };
    static void PutMemberFields(std::string& out, const Member& member);

    std::vector<Member> members;
    std::string data;
};

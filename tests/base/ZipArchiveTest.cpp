/*
 * Checks the CRC-32 and the archives of CZipArchive, reading them back with ZipMembers and, where
 * installed, with unzip.
 */
#include "base/ZipArchive.h"

#include "tests/support/TempFolder.h"
#include "tests/support/ZipMembers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

TEST(ZipArchive, Crc32OfTheStandardCheckText) {
    EXPECT_EQ(CZipArchive::Crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(CZipArchive::Crc32(""), 0u);
}

TEST(ZipArchive, MembersComeBackAsTheyWentIn) {
    // Covers an empty member, a name outside ASCII and 70000 bytes, more than 16 bits can count.
    // The explicit length 11 keeps the leading NUL, which would otherwise end the string.
    const std::map<std::string, std::string> added = {
        {"versions.txt", "program: TRV2004\n"},
        {"empty.txt", ""},
        {"traces/officina-ü.log", std::string("\0\xFF\r\n binary", 11)},
        {"settings/HKEY_LOCAL_MACHINE.reg", std::string(70000, 'x')},
    };
    CZipArchive zip;
    for (const auto& [name, data] : added)
        zip.Add(name, data, 1766055600);
    const std::string bytes = zip.Bytes();
    EXPECT_EQ(ZipMembers(bytes), added);

    // And a zip tool of the system agrees, where there is one.
    if (std::system("command -v unzip >/dev/null 2>&1") != 0)
        return;
    CTempFolder temp;
    const std::filesystem::path file = temp.Write("bundle.zip", bytes);
    // The -t option makes unzip check each member's CRC without extracting it.
    EXPECT_EQ(std::system(("unzip -tq '" + file.string() + "' >/dev/null").c_str()), 0);
}

/*
 * Covers the three steps from a folder to data that can be sent: reading family and version from a
 * file name, listing a family's files, and loading an image and counting its blocks. The name
 * tests need no disk, while the folder tests each work in a temporary folder of their own. The
 * listing relies on the name rules, so names refused by the parser are also absent from the lists.
 */
#include "firmware/FirmwareFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

TEST(FirmwareName, VersionAndReleaseFromTheName) {
    // A name is accepted only for the family asked for: F013_210.FMW gives 210 and "2.10" for
    // family 13, but nothing for family 14.
    struct Case {
        const char* name;
        int family;
        bool listed;
        int version;
        const char* release;
    };
    const Case cases[] = {
        {"F013_210.FMW", 13, true, 210, "2.10"},
        {"f013_205.fmw", 13, true, 205, "2.05"},
        {"F013X150beta.FMW", 13, true, 150, "1.50"},
        {"F001_099.FMW", 1, true, 99, "0.99"},
        {"F013_210.FMW", 14, false, 0, ""},
        {"F013_210.BIN", 13, false, 0, ""},
        {"F013.FMW", 13, false, 0, ""},
        {"F013_abc.FMW", 13, false, 0, ""},
        {"F13_210.FMW", 13, false, 0, ""},
        {"G013_210.FMW", 13, false, 0, ""},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseFirmwareName(c.name, c.family);
        ASSERT_EQ(parsed.has_value(), c.listed) << c.name;
        if (parsed) {
            EXPECT_EQ(parsed->version, c.version) << c.name;
            EXPECT_EQ(parsed->release, c.release) << c.name;
        }
    }
}

class FirmwareFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests running at the same time out of each other's folder.
        folder =
            fs::temp_directory_path() / ("trv-fw-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left behind.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    void add(const std::string& name) { std::ofstream(folder / name) << "x"; }

    fs::path folder;
};

TEST_F(FirmwareFolder, StandardDeviceListsEveryFileOfTheFamilySorted) {
    for (const char* name :
         {"F013_210.FMW", "f013_150.fmw", "F014_300.FMW", "F013_readme.txt", "F013_abc.FMW"})
        add(name);
    // A directory with a valid name must not count; if it did, the highest version would be 999
    // instead of 210.
    fs::create_directory(folder / "F013_999.FMW");

    const auto list = ListFirmwareFiles(folder, 13, 0);
    // By plain byte order the capital F would come first, so the expected order shows that case
    // does not decide it.
    EXPECT_EQ(list.names, (std::vector<std::string>{"f013_150.fmw", "F013_210.FMW"}));
    EXPECT_EQ(list.highestVersion, 210);
}

TEST_F(FirmwareFolder, VariantKHidesOldVersionsButCountsThem) {
    add("F013_150.FMW");
    add("F013_210.FMW");
    const auto k = ListFirmwareFiles(folder, 13, 'K');
    EXPECT_EQ(k.names, std::vector<std::string>{"F013_210.FMW"});
    EXPECT_EQ(k.highestVersion, 210);

    // With only version 150 left, K is offered nothing, yet highestVersion still tells the caller
    // that a file exists.
    fs::remove(folder / "F013_210.FMW");
    const auto onlyOld = ListFirmwareFiles(folder, 13, 'K');
    EXPECT_TRUE(onlyOld.names.empty());
    EXPECT_EQ(onlyOld.highestVersion, 150);
}

TEST_F(FirmwareFolder, NoFilesOrNoFolderGivesAnEmptyList) {
    EXPECT_TRUE(ListFirmwareFiles(folder, 5, 0).names.empty());
    const auto missing = ListFirmwareFiles(folder / "absent", 5, 0);
    EXPECT_TRUE(missing.names.empty());
    // -1 means that no version was found, which keeps it apart from a real version 0.
    EXPECT_EQ(missing.highestVersion, -1);
}

TEST_F(FirmwareFolder, ImageIsTheWholeFile) {
    // The explicit length of 6 keeps the zero byte, where a plain C string would end after "F013".
    std::ofstream(folder / "F013_210.FMW", std::ios::binary) << std::string("F013\0\xff", 6);
    // The old content shows that a load replaces the vector rather than appending to it.
    std::vector<std::uint8_t> image = {9};
    ASSERT_TRUE(LoadFirmwareImage(folder / "F013_210.FMW", image));
    EXPECT_EQ(image, (std::vector<std::uint8_t>{'F', '0', '1', '3', 0, 0xFF}));

    fs::create_directory(folder / "F013_300.FMW");
    std::ofstream(folder / "F013_400.FMW").close();
    // One byte over the limit, which is enough to be refused.
    fs::resize_file(folder / "F013_400.FMW", LargestFirmwareFile + 1);
    for (const char* name : {"F013_300.FMW", "absent.FMW", "F013_400.FMW"}) {
        std::vector<std::uint8_t> untouched = {9};
        EXPECT_FALSE(LoadFirmwareImage(folder / name, untouched)) << name;
        EXPECT_EQ(untouched, std::vector<std::uint8_t>{9});
    }
}

TEST(FirmwareBlocks, OnlyWholeBlocksCanBeProgrammed) {
    EXPECT_EQ(FirmwareBlockCount(65536), 64u);
    EXPECT_EQ(FirmwareBlockCount(1024), 1u);
    EXPECT_EQ(FirmwareBlockCount(0), 0u);
    // 2500 is two blocks and 452 bytes over; the remainder makes the whole file count as 0 blocks,
    // not 2.
    EXPECT_EQ(FirmwareBlockCount(2500), 0u);
    EXPECT_EQ(FirmwareBlockCount(1023), 0u);
    EXPECT_EQ(FirmwareBlockCount(LargestFirmwareFile), LargestFirmwareFile / 1024);
    EXPECT_EQ(FirmwareBlockCount(LargestFirmwareFile + 1024), 0u);
    EXPECT_EQ(FirmwareBlockCount((8u << 20) + 4096), 0u);
}

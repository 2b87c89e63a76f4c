/*
 * Checks version data on its way from a program file to display text. ReadVersionBlock takes the
 * block out of a file, VersionInfoFromBlock picks fields from its key=value lines, VersionText
 * formats the four numbers, and GetVersionInfo gives the result for the running program. Reading
 * returns 0 on success, 1 for a program without the block and -1 for a file that is missing or not
 * a whole program.
 */
#include "base/VersionInfo.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

TEST(VersionInfo, VersionTextFromTheFileVersion) {
    // The third number becomes a letter, 1 for a up to 26 for z. 0 adds nothing, and 27 is written
    // out as 2.0.27. The fourth number never shows.
    const struct {
        std::array<unsigned, 4> fileVersion;
        const char* text;
    } cases[] = {
        {{2, 0, 0, 572}, "2.0 - Linux"}, {{2, 0, 2, 0}, "2.0b - Linux"},    {{1, 3, 2, 0}, "1.3b - Linux"},
        {{1, 0, 1, 0}, "1.0a - Linux"},  {{3, 12, 26, 9}, "3.12z - Linux"}, {{2, 0, 27, 0}, "2.0.27 - Linux"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionText(c.fileVersion), c.text);
}

TEST(VersionInfo, WhatTheBlockLacksStaysUnchanged) {
    // Translation names the prefix under which the texts are looked up: with 040904b0, a
    // description under 041004b0 is ignored. Without Translation neither text is found. A version
    // of two numbers, or one with trailing characters, is not taken.
    const struct {
        const char* block;
        const char* version;
        const char* description;
        const char* product;
    } cases[] = {
        {"FileVersion=2.0.0.572\nTranslation=041004b0\n041004b0\\FileDescription=Desc\n041004b0\\ProductName="
         "Prod\n",
         "2.0 - Linux", "Desc", "Prod"},
        {"FileVersion=2.0.0.572\n041004b0\\FileDescription=Desc\n041004b0\\ProductName=Prod\n", "2.0 - Linux",
         "old", "old"},
        {"Translation=040904b0\n040904b0\\ProductName=Prod\n041004b0\\FileDescription=Desc\n", "old", "old",
         "Prod"},
        {"FileVersion=2.0\nTranslation=041004b0\n", "old", "old", "old"},
        {"FileVersion=2.0.0.572x\n", "old", "old", "old"},
        {"", "old", "old", "old"},
    };
    for (const auto& c : cases) {
        std::string version = "old", description = "old", product = "old";
        VersionInfoFromBlock(c.block, version, description, product);
        EXPECT_EQ(version, c.version) << c.block;
        EXPECT_EQ(description, c.description) << c.block;
        EXPECT_EQ(product, c.product) << c.block;
    }
}

// This test program carries a version block of its own (see CMakeLists.txt).
TEST(VersionInfo, ReadsTheBlockOfTheRunningProgramFile) {
    std::string version, description, product;
    EXPECT_EQ(GetVersionInfo(version, description, product), 0);
    EXPECT_EQ(version, "1.3b - Linux");
    EXPECT_EQ(description, "Prova descrizione");
    EXPECT_EQ(product, "Prova prodotto");
}

TEST(VersionInfo, ProgramFilesWithoutOrWithABrokenBlock) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "versioninfo";
    std::filesystem::create_directories(folder);
    // The running test program has a valid block, so damaged copies of it make the other cases.
    std::ifstream self(RunningProgramFile(), std::ios::binary);
    const std::string image((std::istreambuf_iterator<char>(self)), {});
    const auto write = [&](const char* name, const std::string& content) {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is returned.
        std::ofstream(folder / name, std::ios::binary) << content;
        return (folder / name).string();
    };

    std::string renamed = image;
    // The name searched for is also a literal of this program and may occur earlier in the image,
    // so the last occurrence is used.
    const size_t at = renamed.rfind(".trv_version");
    ASSERT_NE(at, std::string::npos);
    // Changing one character keeps every offset intact: the file is still a program, which is why
    // 1 and not -1 is expected.
    renamed[at + 1] = 'x';

    std::string block;
    EXPECT_EQ(ReadVersionBlock(write("renamed", renamed), block), 1);
    EXPECT_EQ(ReadVersionBlock(write("truncated", image.substr(0, image.size() / 2)), block), -1);
    EXPECT_EQ(ReadVersionBlock(write("text", "not a program"), block), -1);
    EXPECT_EQ(ReadVersionBlock((folder / "missing").string(), block), -1);
    // None of the failed reads may leave anything in the output string.
    EXPECT_TRUE(block.empty());
}

TEST(VersionInfo, TheProgramFileCarriesTheProjectVersion) {
    const std::string program = TRV_PROGRAM_FILE;
    if (program.empty())
        GTEST_SKIP() << "built without the program";
    std::string block;
    ASSERT_EQ(ReadVersionBlock(program, block), 0);
    // The closing line break keeps a longer version that merely starts with the same digits from
    // matching.
    EXPECT_NE(block.find("FileVersion=" TRV_PROJECT_VERSION "\n"), std::string::npos) << block;
    EXPECT_NE(block.find("ProductName=TREVALION\n"), std::string::npos) << block;
}

} // namespace

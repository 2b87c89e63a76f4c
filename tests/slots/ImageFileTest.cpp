/*
 * Checks which paths LoadImageFile accepts and what it leaves in the caller's buffer. Files of
 * chosen sizes, a folder, a FIFO and a missing path sit in one temporary folder, and each goes
 * through the same loop. An accepted file must give an empty message and its own bytes; a refused
 * one must give a message that quotes the path and ends with the reason, and an emptied buffer.
 */
#include "slots/ImageFile.h"
#include "base/StringTable.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A file of `size` bytes whose last byte is 0x5A; sparse, so that the largest size costs no disk.
std::filesystem::path FileOfSize(const CTempFolder& temp, const std::string& name, std::uintmax_t size) {
    const std::filesystem::path file = temp.Write(name);
    if (size > 0) {
        // The resize makes a hole of size - 1 zeros and the append adds the one written byte, so
        // size 1 gives a file holding just 'Z'.
        std::filesystem::resize_file(file, size - 1);
        std::ofstream(file, std::ios::binary | std::ios::app) << 'Z';
    }
    return file;
}

std::string LargerThanDevice() {
    // The text must contain "%1": otherwise find returns npos and replace throws
    // std::out_of_range.
    std::string reason = LoadStr(IdReasonLargerThanDevice);
    return reason.replace(reason.find("%1"), 2, std::to_string(LargestImageFile));
}

TEST(ImageFileTest, OnlyARegularFileOfOneToLargestImageFileBytesIsTaken) {
    const CTempFolder temp;
    ASSERT_EQ(mkfifo(temp.Path("fifo").c_str(), 0600), 0);
    const struct {
        const char* name;
        std::filesystem::path file;
        // The reason the message ends with; empty when the file is taken.
        std::string refusal;
    } cases[] = {
        {"one byte", FileOfSize(temp, "one.bin", 1), ""},
        {"the largest", FileOfSize(temp, "largest.bin", LargestImageFile), ""},
        {"one byte more", FileOfSize(temp, "larger.bin", LargestImageFile + 1), LargerThanDevice()},
        {"empty", FileOfSize(temp, "empty.bin", 0), LoadStr(IdReasonFileEmpty)},
        {"a folder", temp.Folder("folder"), LoadStr(IdReasonIsFolder)},
        {"a FIFO without a writer", temp.Path("fifo"), LoadStr(IdReasonNotRegularFile)},
        {"missing", temp.Path("missing.bin"), LoadStr(IdReasonNotFound)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Filled beforehand, so that a refusal has to clear the buffer and a success has to
        // replace its content.
        std::vector<std::uint8_t> image{1, 2, 3};
        const std::string message = LoadImageFile(test.file.string(), image);
        if (test.refusal.empty()) {
            EXPECT_EQ(message, "");
            ASSERT_EQ(image.size(), std::filesystem::file_size(test.file));
            EXPECT_EQ(image.back(), 'Z');
        } else {
            EXPECT_EQ(message.find(LoadStr(IdCannotReadFile) + " \"" + test.file.string() + "\". "), 0U);
            EXPECT_TRUE(message.ends_with(test.refusal)) << message;
            EXPECT_TRUE(image.empty());
        }
    }
}

} // namespace

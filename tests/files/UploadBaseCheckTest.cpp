/*
 * Checks that an image about to be uploaded is compared with the car's original, as far as the
 * journal can tell which file that is. Each test appends operations through the fixture, then asks
 * CheckUploadBase about an image for slot 3 unless it names another. The answer depends on the
 * order of entries, the device, the slot, the result and whether the recorded file still matches
 * its hash. With no usable original, originalFile stays empty and no difference is claimed.
 */
#include "files/UploadBaseCheck.h"

#include "base/Sha256Hex.h"
#include "settings/Journal.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A fixed seed gives the same image on every run. Two seeds agree on a byte only by chance, about
// 32 of 8192, so they look like unrelated cars.
Bytes RandomImage(unsigned seed) {
    std::mt19937 random(seed);
    Bytes image(8192);
    for (std::uint8_t& byte : image)
        byte = static_cast<std::uint8_t>(random());
    return image;
}

// XOR with a non-zero value changes every byte it touches, so exactly 100 of 8192 differ, a little
// over 1%. The image is taken by value, leaving the caller's intact.
Bytes Tuned(Bytes image) {
    for (std::size_t i = 1000; i < 1100; ++i)
        image[i] ^= 0x5A;
    return image;
}

JournalEntry Device(const std::string& hardware = "H01.00") {
    JournalEntry device;
    device.hardware = hardware;
    device.device = "Brumantis OBD Programmer";
    device.family = "1";
    return device;
}

// The journal of a workshop: operations in the order they happened, with the files they left.
class UploadBaseCheckTest : public ::testing::Test {
protected:
    // The day in start begins at 11 and grows by one per call, so entries carry rising times. With
    // a name, the file is written and its hash recorded together; without one, the entry refers to
    // no file.
    void Operation(const char* operation, int slot, const std::string& name = {}, const Bytes& bytes = {},
                   int result = 0, const JournalEntry& device = Device()) {
        JournalEntry entry = device;
        entry.start = "2026-03-" + std::to_string(10 + ++count) + "T08:00:00.000Z";
        entry.operation = operation;
        entry.slot = slot;
        entry.result = result;
        if (!name.empty()) {
            entry.file = temp.Write(name, std::string(bytes.begin(), bytes.end())).string();
            entry.fileSha256 = Sha256Hex(bytes);
        }
        ASSERT_TRUE(journal.Append(entry));
    }
    UploadBaseCheck Check(const Bytes& image, int slot = 3) const {
        return CheckUploadBase(journal, Device(), slot, image);
    }

    CTempFolder temp;
    CJournal journal{temp.Path("journal")};
    int count = 0;
    const Bytes golf = RandomImage(1);
    const Bytes panda = RandomImage(2);
};

} // namespace

TEST_F(UploadBaseCheckTest, AnImageOfAnotherCarIsCaughtAndATunedOneIsNot) {
    Operation(JournalOperations::Link, 0);
    Operation(JournalOperations::Download, 1, "golf.ori", golf);
    Operation(JournalOperations::Download, 2, "panda.mod", panda);

    // Slot 2 already holds panda, yet the image is still judged against golf.ori from slot 1.
    const UploadBaseCheck other = Check(panda);
    EXPECT_TRUE(other.DifferentBase());
    EXPECT_EQ(other.originalFile, temp.Path("golf.ori").string());
    EXPECT_NE(UploadBaseWarning(other).find(other.originalFile), std::string::npos);

    const UploadBaseCheck tuned = Check(Tuned(golf));
    EXPECT_FALSE(tuned.DifferentBase());
    EXPECT_EQ(tuned.comparison.verdict, ImageVerdict::SameBase);
    // The original slot itself is not compared with what it held.
    EXPECT_TRUE(Check(panda, 1).originalFile.empty());
}

TEST_F(UploadBaseCheckTest, TheLastOperationOnTheOriginalSlotDecides) {
    Operation(JournalOperations::Download, 1, "golf.ori", golf);
    Operation(JournalOperations::Upload, 1, "panda.ori", panda);
    // Neither of these two entries may replace panda.ori as the original: the first has a non-zero
    // result, the second belongs to other hardware. The upload before them counts just as a
    // download would.
    Operation(JournalOperations::Download, 1, "failed.ori", golf, 259);
    Operation(JournalOperations::Download, 1, "elsewhere.ori", golf, 0, Device("H02.00"));
    EXPECT_EQ(Check(golf).originalFile, temp.Path("panda.ori").string());
    EXPECT_TRUE(Check(golf).DifferentBase());
    EXPECT_FALSE(Check(Tuned(panda)).DifferentBase());
}

TEST_F(UploadBaseCheckTest, NothingIsSaidWithoutAKnownOriginal) {
    EXPECT_TRUE(Check(panda).originalFile.empty()) << "no journal";

    Operation(JournalOperations::Download, 1, "golf.ori", golf);
    Operation(JournalOperations::Erase, 0);
    EXPECT_FALSE(Check(panda).DifferentBase()) << "erased since";

    Operation(JournalOperations::Download, 1, "golf2.ori", golf);
    // Overwrites the file after its hash went into the journal, so the content no longer matches
    // and cannot serve as the original.
    temp.Write("golf2.ori", "changed since");
    EXPECT_TRUE(Check(panda).originalFile.empty()) << "file changed";

    Operation(JournalOperations::Download, 1, "golf3.ori", golf);
    std::filesystem::remove(temp.Path("golf3.ori"));
    EXPECT_TRUE(Check(panda).originalFile.empty()) << "file gone";

    EXPECT_TRUE(CheckUploadBase(journal, Device("H09.99"), 3, panda).originalFile.empty())
        << "another device";
}

TEST_F(UploadBaseCheckTest, ADifferenceOutsideTheRegionTheDeviceTookIsAnotherCar) {
    Operation(JournalOperations::Download, 1, "golf.ori", golf);
    // Another Golf: the same software, its own few bytes of identity where the device never writes.
    Bytes sibling = golf;
    // Two flipped bits, at bytes 100 and 7000, are far too few to change the verdict on the whole
    // image.
    sibling[100] ^= 0x01;
    sibling[7000] ^= 0x80;
    EXPECT_FALSE(Check(sibling).DifferentBase()) << "no region known yet: nearly the same image";

    // The device's last upload into a modified slot took bytes 2048 to 6143.
    JournalEntry upload = Device();
    // Built by hand because Operation has no parameters for a region. Its start is later than that
    // of the download above.
    upload.start = "2026-03-30T08:00:00.000Z";
    upload.operation = JournalOperations::Upload;
    upload.slot = 2;
    upload.regionOffset = 2048;
    upload.regionLength = 4096;
    ASSERT_TRUE(journal.Append(upload));

    const UploadBaseCheck check = Check(sibling);
    ASSERT_TRUE(check.taken);
    // The verdict is still SameBase, as two bytes in 8192 hardly count; DifferentBase turns true
    // because bytes 100 and 7000 lie outside the region.
    EXPECT_EQ(check.comparison.verdict, ImageVerdict::SameBase);
    EXPECT_TRUE(check.DifferentBase());
    Bytes tuned = golf;
    // Changes 400 bytes, far more than the sibling's two, but 3000 to 3399 lies within the region,
    // so they pass as tuning.
    for (std::size_t i = 3000; i < 3400; ++i)
        tuned[i] ^= 0x5A;
    EXPECT_FALSE(Check(tuned).DifferentBase()) << "changes inside the region only";
}

/*
 * Checks the decisions taken around an upload without any device: the form in which a block is
 * sent, the checksum, whether a file covers the region, the 16-byte description field and the
 * question put to the user. Most are tables of inputs and expected results, where 0 means accepted
 * and another number is the id of the message. The last test reads the question back from a
 * scripted display.
 */
#include "slots/UploadPlan.h"
#include "base/StringTable.h"
#include "tests/support/ScriptedMessageDisplay.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::uint8_t> Block(std::size_t size, std::uint8_t value) {
    return std::vector<std::uint8_t>(size, value);
}

TEST(UploadPlan, ClassifiesBlocks) {
    // The odd byte sits once at the very end and once at the very start, so a comparison that
    // leaves out either end would misjudge a block.
    auto lastDiffers = Block(128, 0x00);
    lastDiffers.back() = 0x01;
    auto firstDiffers = Block(128, 0xFF);
    firstDiffers.front() = 0xFE;
    const struct {
        std::vector<std::uint8_t> block;
        BlockForm form;
    } cases[] = {
        {Block(128, 0xFF), BlockForm::Skip}, {Block(128, 0x00), BlockForm::Fill},
        {Block(128, 0x5A), BlockForm::Fill}, {lastDiffers, BlockForm::Data},
        {firstDiffers, BlockForm::Data},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifyBlock(c.block), c.form);
    }
}

TEST(UploadPlan, ChecksumKeepsLow16Bits) {
    EXPECT_EQ(RegionChecksum(Block(4096, 0xFF)), 0xF000);
    EXPECT_EQ(RegionChecksum(Block(65536, 0x00)), 0);
    const std::vector<std::uint8_t> bytes = {0x01, 0x80, 0xFF};
    // 0x01 + 0x80 + 0xFF = 1 + 128 + 255 = 384 = 0x180. Bytes add as unsigned values; as signed
    // ones, 0x80 and 0xFF would lower the sum.
    EXPECT_EQ(RegionChecksum(bytes), 0x180);
}

TEST(UploadPlan, RefusesRegionsThatDoNotFit) {
    // The file must reach offset + length: 4096 + 65536 = 69632 just fits, 70000 has bytes to
    // spare and 69000 is 632 short. The length must be a multiple of the block size, and 0 passes
    // because there is nothing to send.
    const struct {
        std::size_t fileSize;
        int offset, length, blockSize;
        int message;
    } cases[] = {
        {70000, 4096, 65536, 128, 0}, {69632, 4096, 65536, 128, 0}, {69000, 4096, 65536, 128, 712},
        {131072, 0, 131072, 128, 0},  {131072, 0, 131072, 0, 712}, // a block size of 0 cannot drive the loop
        {131072, 0, 1000, 128, 712}, // the last block would reach past the region
        {131072, -1, 128, 128, 712},  {131072, 0, -128, 128, 712},  {131072, 0, 0, 128, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckUploadRegion(c.fileSize, c.offset, c.length, c.blockSize), c.message)
            << c.fileSize << " " << c.offset << " " << c.length << " " << c.blockSize;
    }
}

TEST(UploadPlan, BuildsDescriptionField) {
    // Slot 1 gets "..." whatever was typed. In the other slots blanks are trimmed and the text is
    // converted to Latin-1, so the two UTF-8 bytes C3 A8 become the single byte E8. Blank text
    // gives 839; a character outside Latin-1 or a control character gives 840, and the field is
    // then all blanks.
    const struct {
        int slot;
        std::string typed;
        int message;
        std::string field;
    } cases[] = {
        {1, "", 0, "...             "},
        {1, "ignored", 0, "...             "},
        {2, "  ABCDE  ", 0, "ABCDE           "},
        {3, "0123456789ABCDEF", 0, "0123456789ABCDEF"},
        {4, "Stage 1 \xC3\xA8", 0, "Stage 1 \xE8       "},
        {2, "    ", 839, "                "},
        {2, "", 839, "                "},
        {2, "Stage \xE2\x82\xAC", 840, "                "},
        {3, "Stage\t1", 840, "                "},
        {4, "Stage \x1B[2J", 840, "                "},
        {2, "Stage \xC2\x85", 840, "                "},
    };
    for (const auto& c : cases) {
        DescriptionField field;
        // Prefilled with a visible character, so that a byte left unwritten shows up in the
        // comparison, also after a refusal.
        field.fill('x');
        EXPECT_EQ(MakeDescriptionField(c.slot, c.typed, field), c.message) << c.typed;
        EXPECT_EQ(std::string(field.begin(), field.end()), c.field) << c.typed;
    }
}

TEST(UploadPlan, ConfirmationDependsOnSlot) {
    // Slot 1 has its own question; for the other slots the choice depends on whether the slot is
    // filled.
    EXPECT_EQ(UploadConfirmationId(1, false), 1245);
    EXPECT_EQ(UploadConfirmationId(2, true), 1244);
    EXPECT_EQ(UploadConfirmationId(4, false), 1243);
}

// Enter writes only where nothing is lost: into an empty modified slot.
TEST(UploadPlan, TheQuestionDefaultsToNoWhereTheUploadReplacesData) {
    const struct {
        int slot;
        bool present;
        int text;
        int defaultButton;
    } cases[] = {
        {1, false, 1245, MessageButton::No},
        {2, true, 1244, MessageButton::No},
        {4, false, 1243, MessageButton::Yes},
    };
    ScriptedMessageDisplay display;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        // The test queues no answer, so the button returned is expected to be the default one.
        EXPECT_EQ(AskUploadConfirmation(c.slot, c.present), c.defaultButton);
        EXPECT_EQ(display.Last().text, LoadStr(c.text));
        EXPECT_EQ(display.Last().buttons, 4);
    }
}

} // namespace

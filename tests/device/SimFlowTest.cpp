/*
 * Runs whole command sequences against a simulator process and compares the results with the
 * simulator's own record of its state. The fixture starts the process and maps COM1 to its
 * terminal, but opens nothing, so each test first calls OpenComPort or FindDevice. Slot transfers
 * and programming are then opened with the access code before any block or key is sent. A derived
 * fixture passes fault arguments to the simulator to exercise retries and device errors.
 */
#include "device/DeviceSearch.h"
#include "device/PalCommand.h"
#include "tests/support/SimProcess.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

constexpr int AccessCode = 1234;

// The device simulator on COM1 of the port map; the USB channel is not used.
class SimFlowTest : public ::testing::Test {
protected:
    explicit SimFlowTest(const std::vector<std::string>& args = {}) : sim(args) {
        cmd.SetPortMap({{1, sim.ptyPath()}});
    }

    // Needs an open port. OpenSlotRead gives the size that the buffer must have, and each
    // ReadBlock reports how many bytes it delivered, which moves the offset on. A failure ends the
    // loop and leaves the rest zero. ASSERT macros cannot be used because the function returns a
    // value.
    std::vector<std::uint8_t> Download(int slot) {
        int imageSize = 0;
        EXPECT_EQ(cmd.OpenSlotRead(AccessCode, imageSize), 0);
        std::vector<std::uint8_t> image(static_cast<size_t>(imageSize));
        for (int offset = 0, count = 0; offset < imageSize; offset += count) {
            if (cmd.ReadBlock(slot, image, offset, count) != 0) {
                ADD_FAILURE() << "ReadBlock at " << offset;
                break;
            }
        }
        return image;
    }

    // Declared before the command object, so the simulator is started first and outlives it.
    trvtest::SimProcess sim;
    CPalCmd cmd;
};

TEST_F(SimFlowTest, LinkReadsTheIdentityAndTheLanguagesOfTheClass) {
    ASSERT_EQ(FindDevice(cmd), 0);
    EXPECT_EQ(cmd.GetPortName(), "COM1");
    std::string hardware, firmware, description;
    int rCode = -1, mCode = -1, family = -1;
    ASSERT_EQ(cmd.ReadIdentity(hardware, firmware, rCode, mCode, family, description), 0);
    EXPECT_EQ(firmware, "S01.05");
    EXPECT_EQ(family, 1);
    EXPECT_EQ(description, sim.stateValue("description"));

    cmd.SetLanguageClass(0);
    int current = -1;
    std::vector<std::string> names;
    std::vector<int> indices;
    ASSERT_EQ(cmd.ReadLanguages(current, names, indices), 0);
    const std::string entries = sim.stateValue("languages");
    // Separators are one fewer than entries, so their count is the expected number after one entry
    // is dropped: a|b|c has three entries, two separators and two expected names.
    EXPECT_EQ(names.size(), static_cast<size_t>(std::count(entries.begin(), entries.end(), '|')))
        << "one entry of " << entries << " is filtered out by class 0";
    EXPECT_EQ(names.size(), indices.size());
}

TEST_F(SimFlowTest, DownloadGivesTheSlotImage) {
    ASSERT_EQ(cmd.OpenComPort(1), 0);
    EXPECT_EQ(Download(1), sim.slotImage(1));
}

TEST_F(SimFlowTest, UploadedRegionIsStoredAndReadBack) {
    ASSERT_EQ(cmd.OpenComPort(1), 0);
    int regionLength = 0, regionOffset = 0;
    ASSERT_EQ(cmd.OpenSlotWrite(3, "Stage 2", AccessCode, regionLength, regionOffset), 0);
    const int block = cmd.GetBlockSize();
    // The region gets three kinds of block: counting bytes that wrap after 255 in the first half,
    // then zeros, and a last block left at 0xFF.
    std::vector<std::uint8_t> file(static_cast<size_t>(regionOffset + regionLength), 0xFF);
    std::iota(file.begin() + regionOffset, file.begin() + regionOffset + regionLength / 2, 0);
    std::fill(file.begin() + regionOffset + regionLength / 2, file.end() - block, 0x00);
    const std::vector<std::uint8_t> region(file.begin() + regionOffset, file.end());

    for (int done = 0; done < regionLength; done += block) {
        const auto first = region.begin() + done;
        const bool uniform = std::all_of(first, first + block, [&](std::uint8_t b) { return b == *first; });
        // Blank blocks are not sent, yet the comparison below covers them, so the slot must read
        // 0xFF wherever nothing was written.
        if (uniform && *first == 0xFF) {
            continue;
        }
        ASSERT_EQ(cmd.WriteBlock(3, region, uniform, block, done), 0) << done;
    }
    // The sum covers the whole region, skipped blocks included, and keeps the low 16 bits: 0x12345
    // would be sent as 0x2345.
    const int checksum = std::accumulate(region.begin(), region.end(), 0) & 0xFFFF;
    ASSERT_EQ(cmd.CloseSlotWrite(3, checksum), 0);

    const std::vector<std::uint8_t> stored = sim.slotImage(3);
    ASSERT_EQ(stored.size(), file.size());
    EXPECT_TRUE(std::equal(region.begin(), region.end(), stored.begin() + regionOffset));
    // The stored description is padded with spaces.
    EXPECT_EQ(sim.slotDescription(3), "Stage 2         ");
}

TEST_F(SimFlowTest, EraseWithTheComputedKeyUncodesTheDevice) {
    ASSERT_EQ(cmd.OpenComPort(1), 0);
    ASSERT_EQ(cmd.BeginProgramming(AccessCode), 0);
    std::array<std::uint8_t, 3> seed{};
    ASSERT_EQ(cmd.RequestSeed(seed), 0);
    // The key is computed from the seed just received, so the seed request has to come first,
    // inside an open programming session.
    EXPECT_EQ(cmd.SendKey(CPalCmd::ComputeKey(seed, AccessCode)), 0);
    EXPECT_EQ(sim.family(), 0);
    EXPECT_FALSE(sim.slotPresent(1));
}

class SimFaultFlowTest : public SimFlowTest {
protected:
    SimFaultFlowTest()
        : SimFlowTest({"--fault", "ReadBlock#3:badsum", "--fault", "DeleteSlot:error=5,Flash guasta"}) {}
};

TEST_F(SimFaultFlowTest, BlockReadIsTriedAgainAndDeviceErrorsKeepTheirText) {
    ASSERT_EQ(cmd.OpenComPort(1), 0);
    // The simulator spoils one block's checksum, so an identical image shows that ReadBlock
    // repeated the request itself.
    EXPECT_EQ(Download(1), sim.slotImage(1));
    EXPECT_EQ(cmd.DeleteSlot(2), 5);
    EXPECT_EQ(cmd.GetDeviceErrorText(), "Flash guasta");
}

} // namespace

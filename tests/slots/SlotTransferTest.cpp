#include "slots/SlotTransfer.h"

#include "device/PalCommand.h"
#include "slots/UploadPlan.h"
#include "tests/support/SimProcess.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Records the progress and stops the transfer after a given number of blocks.
class Monitor : public ITransferMonitor {
public:
    explicit Monitor(int stopAfter = -1) : stopAfter(stopAfter) {}
    void BlockDone(int done, int total) override { progress.emplace_back(done, total); }
    bool TransferAborted() const override { return stopAfter >= 0 && int(progress.size()) >= stopAfter; }

    std::vector<std::pair<int, int>> progress;
    int stopAfter;
};

class SlotTransfer : public ::testing::Test {
protected:
    void Start(const std::vector<std::string>& args) {
        sim = std::make_unique<trvtest::SimProcess>(args);
        cmd.SetPortMap({{1, sim->ptyPath()}});
        ASSERT_EQ(cmd.OpenComPort(1), 0);
    }
    std::size_t WritesOfForm(bool fill) const {
        std::size_t count = 0;
        for (const Bytes& request : sim->requests()) {
            count += request.size() > 1 && request[1] == 0x06 && (request[0] == 9) == fill;
        }
        return count;
    }

    std::unique_ptr<trvtest::SimProcess> sim;
    CPalCmd cmd;
};

TEST_F(SlotTransfer, UploadSendsEachBlockInItsForm) {
    const struct {
        const char* name;
        Bytes region;
        std::size_t fills, datas;
        std::uint16_t checksum;
    } cases[] = {
        {"erased region", Bytes(4096, 0xFF), 0, 0, 0xF000},
        {"zeros", Bytes(65536, 0x00), 512, 0, 0},
        {"last byte differs",
         [] {
             Bytes b(128, 0x00);
             b.back() = 1;
             return b;
         }(),
         0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start({"--set", "slots=1", "--set", "imagesize=" + std::to_string(c.region.size())});
        int length = 0, offset = 0;
        ASSERT_EQ(cmd.OpenSlotWrite(2, "test", 1234, length, offset), 0);
        Monitor monitor;
        EXPECT_EQ(UploadRegion(cmd, 2, c.region, cmd.GetBlockSize(), monitor), 0);
        EXPECT_EQ(monitor.progress.back(), std::make_pair(int(c.region.size()), int(c.region.size())));
        EXPECT_EQ(WritesOfForm(true), c.fills);
        EXPECT_EQ(WritesOfForm(false), c.datas);
        EXPECT_EQ(RegionChecksum(c.region), c.checksum);
        EXPECT_EQ(cmd.CloseSlotWrite(2, RegionChecksum(c.region)), 0);
        EXPECT_EQ(sim->slotImage(2), c.region);
        sim.reset();
    }
}

TEST_F(SlotTransfer, UploadRefusesPartialBlocks) {
    Start({"--set", "slots=1"});
    Monitor monitor;
    const Bytes region(200, 0x11);
    EXPECT_EQ(UploadRegion(cmd, 2, region, 128, monitor), CPalCmd::InconsistentReply);
    EXPECT_EQ(UploadRegion(cmd, 2, region, 0, monitor), CPalCmd::InconsistentReply);
    EXPECT_TRUE(sim->requests().empty());
}

TEST_F(SlotTransfer, DownloadReadsWholeImageAndStopsOnRequest) {
    Start({});
    int size = 0;
    ASSERT_EQ(cmd.OpenSlotRead(1234, size), 0);
    Bytes image(static_cast<std::size_t>(size));
    Monitor all;
    EXPECT_EQ(DownloadSlot(cmd, 1, image, all), 0);
    EXPECT_EQ(image, sim->slotImage(1));
    EXPECT_EQ(all.progress.back(), std::make_pair(size, size));

    Monitor stopped(1);
    EXPECT_EQ(DownloadSlot(cmd, 1, image, stopped), CPalCmd::UserAbort);
    EXPECT_EQ(stopped.progress.size(), 1u);
}

} // namespace

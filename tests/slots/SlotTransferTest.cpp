/*
 * Runs slot uploads, downloads and the device erase against a simulator process reached through a
 * pseudo-terminal. Start launches the simulator and opens port 1 on it; the test then drives the
 * transfer through cmd and compares the result with the simulator's slot images and its log of
 * requests. Monitor collects what the hooks report and can interrupt a transfer. Faults are
 * injected through the simulator's arguments, so error codes travel the whole way back through the
 * protocol.
 */
#include "slots/SlotTransfer.h"

#include "device/CancelFlag.h"
#include "device/PalCommand.h"
#include "slots/DeviceErase.h"
#include "slots/SlotDownload.h"
#include "slots/SlotUpload.h"
#include "slots/UploadPlan.h"
#include "tests/support/SimProcess.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Records the stages and the progress, and cancels the transfer after a given number of blocks.
class Monitor {
public:
    // The default of -1 never equals the number of progress reports, so such a monitor does not
    // cancel.
    explicit Monitor(int stopAfter = -1) : stopAfter(stopAfter) {}
    // The hooks capture this, so the monitor must stay where it is and outlive each transfer that
    // uses them.
    WorkHooks Hooks() {
        return {[this](int stage) { stages.push_back(stage); },
                [this](int done, int total) {
                    progress.emplace_back(done, total);
                    if (int(progress.size()) == stopAfter) {
                        // Setting the flag stops a transfer only if the test has passed it to cmd
                        // with SetCancelFlag.
                        cancel.Set();
                    }
                }};
    }

    CCancelFlag cancel;
    std::vector<int> stages;
    std::vector<std::pair<int, int>> progress;
    int stopAfter;
};

class SlotTransfer : public ::testing::Test {
protected:
    // May be called repeatedly in one test: the new simulator replaces the old one and the same
    // cmd is opened on its terminal. A failing ASSERT here leaves only this helper, not the
    // calling test.
    void Start(const std::vector<std::string>& args) {
        sim = std::make_unique<trvtest::SimProcess>(args);
        cmd.SetPortMap({{1, sim->ptyPath()}});
        ASSERT_EQ(cmd.OpenComPort(1), 0);
    }
    std::size_t WritesOfForm(bool fill) const {
        std::size_t count = 0;
        for (const Bytes& request : sim->requests()) {
            // The second byte 0x06 marks a block write; a first byte of 9 marks the fill form, and
            // other values count as data. The size check keeps a one-byte request from being read
            // past its end.
            count += request.size() > 1 && request[1] == 0x06 && (request[0] == 9) == fill;
        }
        return count;
    }

    // Declared before cmd, so cmd is destroyed first, while the simulator still exists.
    std::unique_ptr<trvtest::SimProcess> sim;
    CPalCmd cmd;
};

TEST_F(SlotTransfer, UploadSendsEachBlockInItsForm) {
    // 65536 zeros need 512 fill writes of 128 bytes each. Erased blocks are not sent but still
    // count in the checksum: 4096 * 0xFF = 0xFF000, whose low 16 bits are 0xF000. A single
    // differing byte turns a block of zeros into a data write.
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
        EXPECT_EQ(UploadRegion(cmd, 2, c.region, cmd.GetBlockSize(), monitor.Hooks()), 0);
        // The last report must reach the full size even where blocks were skipped, as in the
        // erased region.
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
    // 200 is no multiple of 128, and a block size of 0 cannot divide anything. Both must be
    // refused before a request goes out, as the empty log shows.
    const Bytes region(200, 0x11);
    EXPECT_EQ(UploadRegion(cmd, 2, region, 128, monitor.Hooks()), CPalCmd::InconsistentReply);
    EXPECT_EQ(UploadRegion(cmd, 2, region, 0, monitor.Hooks()), CPalCmd::InconsistentReply);
    EXPECT_TRUE(sim->requests().empty());
}

TEST_F(SlotTransfer, DownloadReadsWholeImageAndStopsOnRequest) {
    Start({});
    int size = 0;
    ASSERT_EQ(cmd.OpenSlotRead(1234, size), 0);
    // The size comes from the open reply, and the buffer needs that length before DownloadSlot
    // fills it.
    Bytes image(static_cast<std::size_t>(size));
    Monitor all;
    EXPECT_EQ(DownloadSlot(cmd, 1, image, all.Hooks()), 0);
    EXPECT_EQ(image, sim->slotImage(1));
    EXPECT_EQ(all.progress.back(), std::make_pair(size, size));

    Monitor stopped(1);
    // cmd keeps a pointer to this local flag while the download runs. It is detached right
    // afterwards, because cmd outlives the monitor.
    cmd.SetCancelFlag(&stopped.cancel);
    EXPECT_EQ(DownloadSlot(cmd, 1, image, stopped.Hooks()), CPalCmd::UserAbort);
    cmd.SetCancelFlag(nullptr);
    // The cancel set during the first report must take effect before a second block is reported.
    EXPECT_EQ(stopped.progress.size(), 1u);
}

TEST_F(SlotTransfer, DownloadFlowDeliversTheSlotIntoAFileOrNothing) {
    Start({});
    CSlotDownload download(cmd);
    Monitor monitor;
    download.Hooks = monitor.Hooks();
    ASSERT_EQ(download.Read(1, 1234), 0);
    // Only one stage is expected, since a successful Read has no separate stage for opening the
    // slot.
    EXPECT_EQ(monitor.stages, std::vector<int>{CSlotDownload::ReadingText});
    EXPECT_EQ(download.Image(), sim->slotImage(1));
    const auto file =
        std::filesystem::temp_directory_path() / ("slot-" + std::to_string(::getpid()) + ".bin");
    ASSERT_EQ(download.Save(file), "");
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), sim->slotImage(1));
    std::filesystem::remove(file);

    // A result is either the device's error code or UserAbort. begun counts the stages reported: a
    // wrong access code fails before the reading stage, so it has 0, while a refused block or an
    // interruption comes after it.
    const struct {
        const char* name;
        std::vector<std::string> simArgs;
        int accessCode, stopAfter, result, begun;
    } failures[] = {
        {"wrong access code", {}, 4321, -1, 4, 0},
        {"block refused", {"--fault", "ReadBlock:error=5"}, 1234, -1, 5, 1},
        {"interrupted", {}, 1234, 1, CPalCmd::UserAbort, 1},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        Start(c.simArgs);
        Monitor failing(c.stopAfter);
        // The earlier hooks point to another monitor, so they are replaced before each Read. The
        // download object itself is kept: it still holds the image of the successful read, which
        // the first failure has to drop.
        download.Hooks = failing.Hooks();
        cmd.SetCancelFlag(&failing.cancel);
        EXPECT_EQ(download.Read(1, c.accessCode), c.result);
        cmd.SetCancelFlag(nullptr);
        EXPECT_EQ(failing.stages.size(), std::size_t(c.begun));
        EXPECT_TRUE(download.Image().empty());
    }
}

TEST_F(SlotTransfer, UploadFlowOpensChecksSendsAndCloses) {
    const std::vector<std::string> device = {"--set",          "slots=1", "--set",
                                             "imagesize=1024", "--set",   "blocksize=128"};
    // Puts the common device arguments in front of the fault arguments of a case.
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), device.begin(), device.end());
        return more;
    };
    Bytes image(1024, 0xFF);
    // With 128-byte blocks, block 0 is erased and skipped, block 1 is all zeros and goes as a
    // fill, and block 2 holds the 7 at index 300 and goes as data. The other five are erased,
    // hence 2 writes for a whole upload.
    std::fill_n(image.begin() + 128, 128, 0x00);
    image[300] = 7;
    constexpr int Opening = CSlotUpload::OpeningText;
    constexpr int Sending = CSlotUpload::SendingText;
    constexpr int Closing = CSlotUpload::ClosingText;
    const struct {
        const char* name;
        std::vector<std::string> simArgs;
        std::size_t fileSize;
        int result;
        std::vector<int> stages;
        std::size_t writes, closes;
    } cases[] = {
        {"whole upload", device, 1024, 0, {Opening, Sending, Closing}, 2, 1},
        {"file shorter than the region", device, 1000, CSlotUpload::RegionRefused, {Opening}, 0, 0},
        {"slot not opened", with({"--fault", "OpenSlotWrite:error=5"}), 1024, 5, {Opening}, 0, 0},
        // The first block sent, the fill block, fails all its five tries.
        {"block refused", with({"--fault", "WriteBlock:error=5"}), 1024, 5, {Opening, Sending}, 5, 0},
        {"checksum refused",
         with({"--fault", "CloseSlotWrite:error=6"}),
         1024,
         6,
         {Opening, Sending, Closing},
         2,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.simArgs);
        CSlotUpload upload(cmd);
        std::vector<int> stages;
        upload.Hooks.StageBegins = [&](int stage) { stages.push_back(stage); };
        DescriptionField field;
        MakeDescriptionField(2, "test", field);
        const Bytes file(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(c.fileSize));
        EXPECT_EQ(upload.Write(2, field, 1234, file), c.result);
        EXPECT_EQ(stages, c.stages);
        EXPECT_EQ(WritesOfForm(true) + WritesOfForm(false), c.writes);
        std::size_t closes = 0;
        for (const Bytes& request : sim->requests()) {
            // The second byte 0x07 marks the close command. It is counted even when the device
            // refuses it, so the refused checksum has 1 close, while uploads that fail earlier
            // must send none.
            closes += request.size() > 1 && request[1] == 0x07;
        }
        EXPECT_EQ(closes, c.closes);
        if (c.result == 0) {
            EXPECT_EQ(upload.Region(), image);
            EXPECT_EQ(sim->slotImage(2), image);
        }
        if (c.result == CSlotUpload::RegionRefused) {
            EXPECT_EQ(upload.RefusalId(), 712);
        }
    }
}

TEST_F(SlotTransfer, EraseRunsTheSeedKeyExchangeOnTheStandardDeviceOnly) {
    for (const auto& [variant, allowed] : {std::pair{'0', true}, {'R', false}, {'K', false}, {'\0', false}}) {
        EXPECT_EQ(EraseAllowed(variant), allowed) << variant;
    }
    // A refused key must return the device's code 14 and leave the family at 1; the successful run
    // changes it to 0.
    Start({"--fault", "SendKey:error=14"});
    EXPECT_EQ(EraseDevice(cmd, 1234), 14);
    EXPECT_EQ(sim->family(), 1);
    Start({});
    EXPECT_EQ(EraseDevice(cmd, 1234), 0);
    EXPECT_EQ(sim->family(), 0);
}

} // namespace

#include "device/PalCommand.h"
#include "tests/support/SimPeer.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <optional>

// A device that answers one request late, after its timeout or just before it, and then goes on answering in
// order: every transfer ends with the device's exact bytes or with an error, and the link is in step for
// the next one. The device runs in the test's process on the test clock, where the seconds of the late reply
// and of the timeout pass at once in the order that they fall; one case meets trvsim in real time.

namespace {

constexpr int AccessCode = 1234;
constexpr int ImageSize = 16384;
constexpr int BlockTimeoutMs = 5000;
constexpr int FirmwareBlocks = 4;

enum class Flow { Download, Upload, Erase, Firmware };

struct LateCase {
    Flow flow;
    const char* fault; // the request answered late
    int offsetMs;      // from the request's timeout
    bool paced;
    bool realTime = false;
};

std::string Name(const testing::TestParamInfo<LateCase>& info) {
    static const char* const flows[] = {"Download", "Upload", "Erase", "Firmware"};
    const LateCase& c = info.param;
    const char* when = c.offsetMs < 0 ? "Before" : c.offsetMs == 0 ? "At" : "After";
    return std::string(flows[static_cast<int>(c.flow)]) + when + "Timeout" +
           (c.paced ? "AtLineRate" : "Unpaced") + (c.realTime ? "InRealTime" : "");
}

std::vector<std::string> SimArgs(const LateCase& c) {
    std::vector<std::string> args = {"--set", "imagesize=" + std::to_string(ImageSize), "--fault",
                                     std::string(c.fault) +
                                         ":late=" + std::to_string(BlockTimeoutMs + c.offsetMs)};
    if (c.paced) {
        args.insert(args.end(), {"--baud", "57600"});
    }
    return args;
}

// No two blocks alike and none uniform, so that every block travels in the data form.
std::vector<std::uint8_t> Pattern(size_t size, unsigned int seed) {
    std::vector<std::uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 128 * 13 + seed) % 251);
    }
    return bytes;
}

class LateReplyTest : public testing::TestWithParam<LateCase> {
protected:
    LateReplyTest() {
        const LateCase& c = GetParam();
        if (c.realTime) {
            sim = std::make_unique<trvtest::SimProcess>(SimArgs(c));
        } else {
            clock.emplace();
            sim = std::make_unique<trvtest::SimPeer>(*clock, SimArgs(c));
        }
        cmd.SetPortMap({{1, sim->ptyPath()}});
    }

    // Runs the flow once; true when it reported success, which must then be the device's exact bytes.
    bool Run(unsigned int seed) {
        switch (GetParam().flow) {
        case Flow::Download:
            return Download();
        case Flow::Upload:
            return Upload(seed);
        case Flow::Erase:
            return Erase();
        case Flow::Firmware:
            return Firmware(seed);
        }
        return false;
    }

    bool Download() {
        int imageSize = 0;
        if (cmd.OpenSlotRead(AccessCode, imageSize) != 0) {
            return false;
        }
        std::vector<std::uint8_t> image(static_cast<size_t>(imageSize));
        for (int offset = 0, count = 0; offset < imageSize; offset += count) {
            if (cmd.ReadBlock(1, image, offset, count) != 0) {
                return false;
            }
        }
        EXPECT_EQ(image, sim->slotImage(1));
        return true;
    }

    bool Upload(unsigned int seed) {
        int regionLength = 0, regionOffset = 0;
        if (cmd.OpenSlotWrite(3, "Late", AccessCode, regionLength, regionOffset) != 0) {
            return false;
        }
        const std::vector<std::uint8_t> region = Pattern(static_cast<size_t>(regionLength), seed);
        for (int done = 0; done < regionLength; done += cmd.GetBlockSize()) {
            if (cmd.WriteBlock(3, region, false, 0, done) != 0) {
                return false;
            }
        }
        const int checksum = std::accumulate(region.begin(), region.end(), 0) & 0xFFFF;
        if (cmd.CloseSlotWrite(3, checksum) != 0) {
            return false;
        }
        EXPECT_TRUE(sim->slotPresent(3));
        EXPECT_EQ(sim->slotImage(3), region);
        return true;
    }

    bool Erase() {
        std::array<std::uint8_t, 3> seed{};
        if (cmd.BeginProgramming(AccessCode) != 0 || cmd.RequestSeed(seed) != 0 ||
            cmd.SendKey(CPalCmd::ComputeKey(seed, AccessCode)) != 0) {
            return false;
        }
        EXPECT_EQ(sim->family(), 0);
        EXPECT_FALSE(sim->slotPresent(1));
        return true;
    }

    bool Firmware(unsigned int seed) {
        const std::vector<std::uint8_t> image = Pattern(FirmwareBlocks * CPalCmd::ProgramBlockSize, seed);
        if (cmd.BeginProgramming(AccessCode) != 0) {
            return false;
        }
        for (int offset = 0; offset < static_cast<int>(image.size()); offset += CPalCmd::ProgramBlockSize) {
            if (cmd.SendProgramBlock(image, offset) != 0) {
                return false;
            }
        }
        if (cmd.EndProgramming() != 0) {
            return false;
        }
        EXPECT_EQ(sim->lastFirmware(), image);
        return true;
    }

    std::optional<CTestClock> clock;
    std::unique_ptr<trvtest::SimFiles> sim;
    CPalCmd cmd;
};

TEST_P(LateReplyTest, TransferGivesExactBytesOrFailsAndTheLinkStaysInStep) {
    ASSERT_EQ(cmd.OpenComPort(1), 0);
    const bool first = Run(1);
    if (GetParam().offsetMs < 0) {
        EXPECT_TRUE(first) << "a reply within its time is taken";
        // A clean exchange costs no extra request.
        for (const auto& request : sim->requests()) {
            EXPECT_NE(request[1], 0x0A) << "a ping was sent";
        }
    }
    // The late reply is long past: the same transfer again must run cleanly.
    EXPECT_TRUE(Run(2));
}

constexpr LateCase Cases[] = {
    {Flow::Download, "ReadBlock#10", -250, false},
    {Flow::Download, "ReadBlock#10", 0, false},
    {Flow::Download, "ReadBlock#10", 300, false},
    {Flow::Download, "ReadBlock#10", -250, true},
    {Flow::Download, "ReadBlock#10", 0, true},
    {Flow::Download, "ReadBlock#10", 300, true},
    // The last block before the close, whose refusal must never be taken for a success.
    {Flow::Upload, "WriteBlock#128", -250, false},
    {Flow::Upload, "WriteBlock#128", 0, false},
    {Flow::Upload, "WriteBlock#128", 300, false},
    {Flow::Upload, "WriteBlock#128", -250, true},
    {Flow::Upload, "WriteBlock#128", 0, true},
    {Flow::Upload, "WriteBlock#128", 300, true},
    {Flow::Erase, "BeginProgramming#1", -250, false},
    {Flow::Erase, "BeginProgramming#1", 0, false},
    {Flow::Erase, "BeginProgramming#1", 300, false},
    {Flow::Erase, "BeginProgramming#1", -250, true},
    {Flow::Erase, "BeginProgramming#1", 0, true},
    {Flow::Erase, "BeginProgramming#1", 300, true},
    {Flow::Firmware, "SendProgramBlock#2", -250, false},
    {Flow::Firmware, "SendProgramBlock#2", 0, false},
    {Flow::Firmware, "SendProgramBlock#2", 300, false},
    {Flow::Firmware, "SendProgramBlock#2", -250, true},
    {Flow::Firmware, "SendProgramBlock#2", 0, true},
    {Flow::Firmware, "SendProgramBlock#2", 300, true},
    {Flow::Download, "ReadBlock#10", 300, false, true},
};

INSTANTIATE_TEST_SUITE_P(Flows, LateReplyTest, testing::ValuesIn(Cases), Name);

} // namespace

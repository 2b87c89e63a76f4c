/*
 * Checks the order of commands and waits that CFirmwareProgrammer produces for an image, and the
 * result it returns when a step fails or the user aborts. A recording device and a replaced Wait
 * write into the same log, so one comparison covers both the sequence and the pauses, without real
 * delays. The progress hook collects gauge positions and can ask for an abort at a chosen point of
 * that log.
 */
#include "firmware/FirmwareProgrammer.h"

#include "base/GaugePosition.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Records the commands and the waits of a transfer in one list, in the order they happen, and fails the
// commands it is told to fail.
class RecordingDevice : public IFirmwareDevice {
public:
    std::vector<std::string> log;
    int beginResult = 0;
    // Blocks not listed here succeed with 0.
    std::map<int, int> blockResults; // block index -> result
    int endResult = 0;

    int BeginProgramming(int accessCode) override {
        log.push_back("begin " + std::to_string(accessCode));
        return beginResult;
    }
    int SendProgramBlock(std::span<const std::uint8_t> image, int offset) override {
        const int index = offset / 1024;
        // The second number is the first byte of the block, which Image() sets to the block's
        // index; "block 2 2" therefore proves that the offset points at the right data.
        log.push_back("block " + std::to_string(index) + " " + std::to_string(image[offset]));
        const auto failure = blockResults.find(index);
        return failure == blockResults.end() ? 0 : failure->second;
    }
    int EndProgramming() override {
        log.push_back("end");
        return endResult;
    }
};

class FirmwareProgrammerTest : public ::testing::Test {
protected:
    FirmwareProgrammerTest() {
        programmer.Wait = [this](int ms) { device.log.push_back("wait " + std::to_string(ms)); };
        // The hook looks at the last log entry, so it needs at least one; BeginProgramming has
        // always been logged by the time progress is reported.
        programmer.Hooks.Progress = [this](int done, int total) {
            gauge.push_back(GaugePosition(done, total, 0, 100));
            if (device.log.back() == abortAfter)
                programmer.AbortRequested = true;
        };
    }

    // An image whose block i begins with the byte i.
    static std::vector<std::uint8_t> Image(int blocks) {
        // The bytes past the first of each block stay zero. Indexes are stored in one byte, so
        // they are distinct only up to 256 blocks.
        std::vector<std::uint8_t> image(static_cast<std::size_t>(blocks) * 1024);
        for (int i = 0; i < blocks; ++i)
            image[static_cast<std::size_t>(i) * 1024] = static_cast<std::uint8_t>(i);
        return image;
    }

    // Declared before programmer, which is constructed from it; members are initialised in this
    // order.
    RecordingDevice device;
    CFirmwareProgrammer programmer{device};
    std::vector<int> gauge;
    // The device log entry after which the progress hook asks to stop.
    std::string abortAfter;
};

TEST_F(FirmwareProgrammerTest, BlocksAndWaitsInOrder) {
    EXPECT_EQ(programmer.Program(Image(3), 1234), 0);
    EXPECT_EQ(device.log,
              (std::vector<std::string>{"begin 1234", "wait 100", "block 0 0", "wait 50", "block 1 1",
                                        "wait 50", "block 2 2", "wait 50", "wait 1000", "end"}));
    // Three blocks give 33.3, 66.7 and 100 percent, rounded to the nearest whole number.
    EXPECT_EQ(gauge, (std::vector<int>{33, 67, 100}));
}

// EndProgramming is sent after a complete transfer and after a failure of the very first block,
// but not when begin is refused or a later block fails. Its own error is returned only if the
// blocks went through: a first block failing with 258 followed by an end failing with 9 still
// gives 258.
TEST_F(FirmwareProgrammerTest, WhenEndProgrammingIsSent) {
    struct Case {
        const char* what;
        int beginResult;
        int failingBlock; // -1: none
        int endResult;
        int expected;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"begin refused", 5, -1, 0, 5, {"begin 7"}},
        {"first block fails", 0, 0, 0, 258, {"begin 7", "wait 100", "block 0 0", "wait 1000", "end"}},
        {"third block fails",
         0,
         2,
         0,
         258,
         {"begin 7", "wait 100", "block 0 0", "wait 50", "block 1 1", "wait 50", "block 2 2"}},
        {"end fails",
         0,
         -1,
         9,
         9,
         {"begin 7", "wait 100", "block 0 0", "wait 50", "block 1 1", "wait 50", "block 2 2", "wait 50",
          "block 3 3", "wait 50", "wait 1000", "end"}},
        {"end fails after the first block",
         0,
         0,
         9,
         258,
         {"begin 7", "wait 100", "block 0 0", "wait 1000", "end"}},
    };
    for (const auto& c : cases) {
        // Hides the fixture's device, so that each case starts with an empty log and no leftover
        // failures. No progress hook is set on this programmer, which must work without one.
        RecordingDevice device;
        device.beginResult = c.beginResult;
        if (c.failingBlock >= 0)
            device.blockResults[c.failingBlock] = 258;
        device.endResult = c.endResult;
        CFirmwareProgrammer programmer(device);
        programmer.Wait = [&](int ms) { device.log.push_back("wait " + std::to_string(ms)); };
        EXPECT_EQ(programmer.Program(Image(4), 7), c.expected) << c.what;
        EXPECT_EQ(device.log, c.log) << c.what;
    }
}

TEST_F(FirmwareProgrammerTest, AbortBeforeABlockEndsWithUserAbort) {
    abortAfter = "block 1 1";
    EXPECT_EQ(programmer.Program(Image(4), 1), 263);
    // The request made after block 1 takes effect only once that block's wait is over. Block 2 is
    // not sent, and neither is EndProgramming.
    EXPECT_EQ(device.log, (std::vector<std::string>{"begin 1", "wait 100", "block 0 0", "wait 50",
                                                    "block 1 1", "wait 50"}));
    // 75 is reported though only two of the four blocks were sent: the count includes the block
    // about to go.
    EXPECT_EQ(gauge, (std::vector<int>{25, 50, 75}));
}

TEST_F(FirmwareProgrammerTest, AnAbortAskedBeforeTheTransferBeganIsForgotten) {
    // Program() clears the flag when it starts, so only a request made during the transfer can
    // stop it.
    programmer.AbortRequested = true;
    EXPECT_EQ(programmer.Program(Image(1), 1), 0);
    EXPECT_EQ(device.log.back(), "end");
}

TEST_F(FirmwareProgrammerTest, ImageNotOfWholeBlocksIsRefusedBeforeAnythingIsSent) {
    // An empty image, partial blocks and one byte too many are refused before BeginProgramming, so
    // the device never enters programming.
    for (std::size_t size : {0, 2500, 1023, 1025}) {
        EXPECT_EQ(programmer.Program(std::vector<std::uint8_t>(size), 1), CFirmwareProgrammer::ImageRefused)
            << size;
    }
    EXPECT_TRUE(device.log.empty());
    EXPECT_TRUE(gauge.empty());
}

} // namespace

#include "device/CancelFlag.h"
#include "device/DeviceSearch.h"
#include "device/PalCommand.h"
#include "tests/support/FakeFtdi.h"
#include "tests/support/PtyPeer.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <thread>

// A cancel ends whatever wait the device work is in within a moment, the exchange ends with UserAbort, and
// the link is back in step for the next exchange.

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto CancelAfter = 150ms;
// Far below every wait cancelled here (1 s to 25 s): the wait ended on the cancel, not at its time. The
// latency itself goes to the output.
constexpr auto Honoured = 1s;

Bytes Ok(const Bytes& payload = {}) {
    return Frame(0x00, payload);
}

// Runs `work` and sets `flag` from another thread after CancelAfter; gives the work's result and how long the
// work went on after the cancel.
int CancelDuring(CCancelFlag& flag, const std::function<int()>& work, SteadyClock::duration& latency) {
    SteadyClock::time_point setAt;
    std::thread canceller([&] {
        std::this_thread::sleep_for(CancelAfter);
        setAt = SteadyClock::now();
        flag.Set();
    });
    const int result = work();
    const auto end = SteadyClock::now();
    canceller.join();
    latency = end - setAt;
    return result;
}

class CancelTest : public ::testing::Test {
protected:
    CancelTest() : cmd(CSerial::Create(), std::make_unique<CUSB>(FakeFtdi())) {
        ResetFakeAdapter().attached = 0;
        cmd.SetCancelFlag(&flag);
        cmd.SetPortMap({{1, peer.Path()}});
        EXPECT_EQ(cmd.OpenComPort(1), 0);
    }

    CCancelFlag flag;
    CPtyPeer peer;
    CPalCmd cmd;
};

TEST_F(CancelTest, EveryWaitEndsAtOnceAndTheNextExchangeWorks) {
    std::vector<std::uint8_t> image(4096);
    int count = 0, length = 0, offset = 0;
    const struct {
        const char* name;
        CPtyPeer::Responder responder;
        std::function<int()> work;
    } cases[] = {
        {"a reply that does not come", CPtyPeer::Silent(), [&] { return cmd.Ping(); }},
        {"the slot erase of an upload, up to 20 s", CPtyPeer::Silent(),
         [&] { return cmd.OpenSlotWrite(2, "x", 1234, length, offset); }},
        {"a block's five tries", CPtyPeer::Silent(), [&] { return cmd.ReadBlock(1, image, 0, count); }},
        {"a reply cut short", CPtyPeer::Reply({0x05, 0x00}), [&] { return cmd.Ping(); }},
        {"the resynchronisation after a failure", CPtyPeer::Reply({0x01, 0x00, 0x07}),
         [&] {
             cmd.Ping();
             peer.Otherwise(CPtyPeer::Silent());
             return cmd.Ping();
         }},
        {"a device search of silent ports", CPtyPeer::Silent(),
         [&] {
             const int result = FindDevice(cmd);
             cmd.OpenComPort(1);
             return result;
         }},
        {"a cancel before the request", CPtyPeer::Reply(Ok()),
         [&] {
             while (!flag.IsSet()) {
                 std::this_thread::sleep_for(1ms);
             }
             return cmd.Ping();
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        peer.Then(test.responder);
        SteadyClock::duration latency{};
        EXPECT_EQ(CancelDuring(flag, test.work, latency), CPalCmd::UserAbort);
        EXPECT_LT(latency, Honoured);
        std::cout << "cancel latency, " << test.name << ": "
                  << std::chrono::duration_cast<std::chrono::microseconds>(latency).count() << " us\n";

        flag.Reset();
        peer.Otherwise(CPtyPeer::Resync());
        EXPECT_EQ(cmd.Ping(), 0);
        peer.Otherwise(CPtyPeer::Silent());
    }
}

TEST(CancelFlagTest, SleepEndsWhenSetAndLastsItsTimeOtherwise) {
    CCancelFlag flag;
    const auto start = SteadyClock::now();
    EXPECT_FALSE(flag.Sleep(50));
    EXPECT_GE(SteadyClock::now() - start, 50ms);

    SteadyClock::duration latency{};
    EXPECT_EQ(CancelDuring(
                  flag, [&] { return flag.Sleep(20'000) ? 1 : 0; }, latency),
              1);
    EXPECT_LT(latency, Honoured);
    EXPECT_TRUE(flag.IsSet());
    // Set stays set for every later wait until Reset.
    EXPECT_TRUE(flag.Sleep(20'000));
    flag.Reset();
    EXPECT_FALSE(flag.IsSet());
    EXPECT_FALSE(flag.Sleep(0));
}

} // namespace

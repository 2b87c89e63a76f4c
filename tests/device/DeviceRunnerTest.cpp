#include "device/DeviceRunner.h"

#include "device/PalCommand.h"
#include "tests/support/FakeFtdi.h"
#include "tests/support/PtyPeer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

// One piece of work at a time on the worker; a cancel ends the exchange under way and the next work runs with
// the flag cleared.
TEST(DeviceRunnerTest, RunsOneWorkAtATimeAndCancelsTheExchangeUnderWay) {
    CPtyPeer peer;
    CPalCmd cmd(CSerial::Create(), std::make_unique<CUSB>(FakeFtdi()));
    cmd.SetPortMap({{1, peer.Path()}});
    ASSERT_EQ(cmd.OpenComPort(1), 0);
    CDeviceRunner runner(cmd);

    peer.Then(CPtyPeer::Silent());
    std::thread::id workerThread;
    std::thread canceller([&] {
        while (!runner.Busy()) {
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_FALSE(runner.Start([] { return 0; }, nullptr)) << "a second work while one runs";
        std::this_thread::sleep_for(100ms);
        runner.Cancel();
    });
    EXPECT_EQ(runner.Run([&] {
        workerThread = std::this_thread::get_id();
        return cmd.Ping();
    }),
              CPalCmd::UserAbort);
    canceller.join();
    EXPECT_NE(workerThread, std::this_thread::get_id());

    peer.Otherwise(CPtyPeer::Resync());
    EXPECT_EQ(runner.Run([&] { return cmd.Ping(); }), 0);
}

// Work still running when the runner goes is cancelled, not waited for to its end.
TEST(DeviceRunnerTest, GoingAwayCancelsTheWork) {
    CPtyPeer peer;
    CPalCmd cmd(CSerial::Create(), std::make_unique<CUSB>(FakeFtdi()));
    cmd.SetPortMap({{1, peer.Path()}});
    ASSERT_EQ(cmd.OpenComPort(1), 0);
    int result = 0;
    {
        CDeviceRunner runner(cmd);
        ASSERT_TRUE(runner.Start([&] { return cmd.Ping(); }, [&](int outcome) { result = outcome; }));
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(result, CPalCmd::UserAbort) << "the ping's timeout was waited for";
}

} // namespace

/*
 * Drives the search schedule with made-up times counted from a zero time point, so no test has to
 * wait, and checks the text shown for a lost link.
 */
#include "slots/AutoLinkSchedule.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Clock = CAutoLinkSchedule::Clock;

TEST(AutoLinkSchedule, SearchWaitsForQuietPortsThenRetriesTwice) {
    CAutoLinkSchedule schedule;
    const Clock::time_point t0{};
    EXPECT_FALSE(schedule.Left(t0));

    schedule.PortAppeared(t0);
    schedule.PortAppeared(t0 + 300ms); // a second event of the same adapter starts the quiet time afresh
    // The quiet time is 500 ms from the latest event: 300 + 500 = 800, so 700 is still too early.
    EXPECT_FALSE(schedule.Due(t0 + 700ms));
    EXPECT_TRUE(schedule.Due(t0 + 800ms));
    EXPECT_EQ(schedule.Left(t0 + 600ms), 200ms);

    schedule.Postpone(t0 + 800ms); // the window was busy
    EXPECT_EQ(schedule.Left(t0 + 800ms), 500ms);

    // Failed searches are retried after 1 s, then 2 s; the third failure ends the attempts until a
    // port appears again.
    schedule.SearchEnded(false, t0 + 2s);
    EXPECT_EQ(schedule.Left(t0 + 2s), 1s);
    schedule.SearchEnded(false, t0 + 4s);
    EXPECT_EQ(schedule.Left(t0 + 4s), 2s);
    schedule.SearchEnded(false, t0 + 7s);
    EXPECT_FALSE(schedule.Left(t0 + 7s)) << "no device behind the port: it is let be";

    schedule.PortAppeared(t0 + 8s);
    schedule.SearchEnded(true, t0 + 9s);
    EXPECT_FALSE(schedule.Left(t0 + 9s));
}

TEST(AutoLinkSchedule, TextsNameThePort) {
    const std::map<int, std::string> portMap = {{33, "/dev/ttyUSB0"}};
    EXPECT_EQ(LinkLostText(33, portMap), "Dispositivo scollegato: COM33 (/dev/ttyUSB0)");
    EXPECT_EQ(LinkLostText(0, portMap), "Dispositivo scollegato: USB");
}

} // namespace

#include "device/USB.h"

#include <algorithm>
#include <chrono>

int CUSB::Open(const LineSettings& settings) {
    Close();
    if (const int opened = OpenAdapter(); opened != 0) {
        return opened;
    }
    open = true;
    line = settings;
    if (line.baudRate <= 0 || (line.dataBits != 7 && line.dataBits != 8) || !SetUp()) {
        Close();
        return SetupFailed;
    }
    return 0;
}

// RTS may drop only once the last stop bit has left the adapter.
void CUSB::WaitUntilSent(int count, CWaitClock::TimePoint deadline) {
    const auto lineTime =
        static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(line.LineTime(count)).count());
    if (Pause(std::min(lineTime, MillisecondsUntil(deadline)))) {
        return;
    }
    while (StillSending() && WaitClock().Now() < deadline && !Pause(1)) {
    }
}

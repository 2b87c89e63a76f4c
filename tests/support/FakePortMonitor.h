#pragma once

#include "device/PortMonitor.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <utility>

// A port monitor that reports what the test says came or went. Its notifier is a pipe that turns readable
// with each change, so that an event loop watches it as it watches the real one.
class CFakePortMonitor final : public CPortMonitor {
public:
    CFakePortMonitor() {
        if (pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            pipe[0] = pipe[1] = -1;
        }
    }
    ~CFakePortMonitor() override {
        ::close(pipe[0]);
        ::close(pipe[1]);
    }
    CFakePortMonitor(const CFakePortMonitor&) = delete;
    CFakePortMonitor& operator=(const CFakePortMonitor&) = delete;

    void Report(bool added, int port, const std::string& path) {
        changes.push_back({added, port, path});
        const char wake = 1;
        [[maybe_unused]] const auto written = ::write(pipe[1], &wake, 1);
    }

    std::intptr_t Notifier() const override { return pipe[0]; }
    bool Wait(int milliseconds) override {
        pollfd entry{pipe[0], POLLIN, 0};
        return poll(&entry, 1, milliseconds) > 0;
    }
    std::vector<PortChange> TakeChanges() override {
        char drained[64];
        while (::read(pipe[0], drained, sizeof drained) > 0) {
        }
        return std::exchange(changes, {});
    }

private:
    int pipe[2];
    std::vector<PortChange> changes;
};

/*
 * Pings every port that opens, then collects the replies in steps. The constructor sends the pings
 * through Start; each Step waits once on the ports still Waiting, lets Receive judge what came,
 * fails the overdue ones and asks Decide for an outcome. Finish is the one way out: it closes the
 * channels left and releases the command object's two locks. Those belong to the thread that built
 * the search, so Step, Abort and the destructor must run there too. With no reply to wait for, the
 * search has already ended when the constructor returns.
 */
#include "device/DeviceSearch.h"

#include "device/Frame.h"
#include "device/FrameTrace.h"
#include "device/PalCommand.h"
#include "device/WaitClock.h"

#include <algorithm>

namespace {

constexpr int HighestPort = 255;
constexpr auto PingTimeout = std::chrono::seconds(1);

} // namespace

CDeviceSearch::CDeviceSearch(CPalCmd& cmd)
    : cmd(cmd), requestLock(cmd.RequestLock()), replyLock(cmd.ReplyLock()), waiter(cmd.NewComChannel()) {
    Start();
}

CDeviceSearch::~CDeviceSearch() {
    if (!ended) {
        Abort();
    }
}

void CDeviceSearch::Start() {
    // The port of the last link is probed again like any other.
    cmd.Unlink();
    // A channel that did not open its port is tried on the next one. With only COM1 and COM3
    // opening, three channels are made instead of 255.
    std::unique_ptr<CSerial> spare;
    for (int port = 1; port <= HighestPort; ++port) {
        if (!spare) {
            spare = cmd.NewComChannel();
        }
        if (cmd.OpenProbe(*spare, port) != 0) {
            continue;
        }
        // Valid only until the next emplace_back, which may move the probes.
        Probe& probe = probes.emplace_back();
        probe.port = port;
        probe.channel = std::move(spare);
        probe.channel->Purge();
        const bool sent = probe.channel->Write(PingRequest.data(), static_cast<int>(PingRequest.size())) == 0;
        probe.deadline = WaitClock().Now() + PingTimeout;
        if (!sent) {
            Fail(probe);
        }
    }
    Decide();
}

bool CDeviceSearch::Step(int milliseconds) {
    if (ended) {
        return true;
    }
    std::vector<CSerial*> channels;
    std::vector<Probe*> waiting;
    // Decide leaves the search running only while a probe is Waiting, so the loop below always
    // finds a deadline to put here.
    auto wakeUp = CWaitClock::TimePoint::max();
    for (Probe& probe : probes) {
        if (probe.state == ProbeState::Waiting) {
            channels.push_back(probe.channel.get());
            waiting.push_back(&probe);
            wakeUp = std::min(wakeUp, probe.deadline);
        }
    }
    const int wait = MillisecondsUntil(wakeUp);
    std::vector<bool> ready;
    // With 700 ms left to the earliest deadline, a request of 200 waits 200 ms, while 1000 or -1
    // waits 700.
    const bool any =
        waiter->WaitForAnyInput(channels, milliseconds < 0 ? wait : std::min(wait, milliseconds), ready);
    // Checked before the replies, so a cancel wins over an answer that has already arrived.
    if (cmd.Cancelled()) {
        Abort();
        return true;
    }
    if (any) {
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            if (ready[i]) {
                Receive(*waiting[i]);
            }
        }
    }
    // Deadlines come after the replies, so an answer that is ready just in time still counts, and
    // a first byte has already moved its probe's deadline.
    const auto now = WaitClock().Now();
    for (Probe* probe : waiting) {
        if (probe->state == ProbeState::Waiting && now >= probe->deadline) {
            Fail(*probe);
        }
    }
    return Decide();
}

void CDeviceSearch::Receive(Probe& probe) {
    // There is room left in the buffer: a probe that fills it is judged below and is no longer
    // Waiting.
    int got = 0;
    if (probe.channel->ReadAvailable(&probe.reply[static_cast<size_t>(probe.received)],
                                     ReplyRoom - probe.received, got) != 0 ||
        got == 0) {
        // Ready with nothing to read: the line hung up.
        Fail(probe);
        return;
    }
    if (probe.received == 0) {
        // The rest of the reply has its own time, counted from its first byte.
        probe.deadline = WaitClock().Now() + PingTimeout;
    }
    probe.received += got;
    const int expected = FrameLength(probe.reply[0]);
    // With 4 of 10 expected bytes the probe goes on waiting. A full buffer is judged whatever
    // length the first byte announced.
    if (probe.received < expected && probe.received < ReplyRoom) {
        return;
    }
    const auto reply = std::span(probe.reply.data(), static_cast<size_t>(probe.received));
    const int outcome = CPalCmd::FrameResult(reply, PingRequest);
    // The ping is traced only now, next to its reply, so that the exchanges of ports pinged
    // together do not mix.
    if (CFrameTrace* trace = cmd.Trace(); trace != nullptr) {
        trace->Sent(PingRequest);
        trace->Received(reply);
        trace->Result(outcome);
    }
    if (outcome == 0) {
        probe.state = ProbeState::Answered;
    } else {
        Fail(probe);
    }
}

void CDeviceSearch::Fail(Probe& probe) {
    probe.state = ProbeState::Failed;
    probe.channel->Close();
}

bool CDeviceSearch::Decide() {
    if (ended) {
        return true;
    }
    // The probes stand in ascending port order, and the first that has not failed settles the
    // matter. If COM3 failed, COM5 is waiting and COM7 answered, the search goes on; COM7 is
    // chosen only if COM5 fails as well.
    for (Probe& probe : probes) {
        if (probe.state == ProbeState::Waiting) {
            return false;
        }
        if (probe.state == ProbeState::Answered) {
            // The channel is moved out before Finish, which closes those still held by a probe and
            // skips this one's empty pointer.
            cmd.AdoptComPort(probe.port, std::move(probe.channel));
            Finish(0);
            return true;
        }
    }
    // Reached when each probe has failed, and also when no port could be opened.
    Finish(cmd.SelectUsb());
    return true;
}

void CDeviceSearch::Abort() {
    if (!ended) {
        Finish(CPalCmd::UserAbort);
    }
}

void CDeviceSearch::Finish(int outcome) {
    for (Probe& probe : probes) {
        if (probe.channel) {
            probe.channel->Close();
        }
    }
    probes.clear();
    result = outcome;
    ended = true;
    replyLock.unlock();
    requestLock.unlock();
}

int FindDevice(CPalCmd& cmd) {
    CDeviceSearch search(cmd);
    // Step(-1) sleeps until a reply, a deadline or a cancel, so this loop does not spin.
    while (!search.Step(-1)) {
    }
    return search.Result();
}

std::vector<int> CDeviceSearch::PortsWaitedOn() const {
    std::vector<int> ports;
    for (const Probe& probe : probes) {
        if (probe.state == ProbeState::Waiting) {
            ports.push_back(probe.port);
        }
    }
    return ports;
}

std::string PortListText(const std::vector<int>& ports) {
    std::string text;
    for (std::size_t first = 0; first < ports.size();) {
        std::size_t last = first;
        // Relies on ascending ports. For 4, 5, 9 the first run spans indexes 0 to 1 and the next
        // starts at 2, which gives "COM4-COM5, COM9".
        while (last + 1 < ports.size() && ports[last + 1] == ports[last] + 1) {
            ++last;
        }
        if (!text.empty()) {
            text += ", ";
        }
        text += "COM" + std::to_string(ports[first]);
        if (last > first) {
            text += "-COM" + std::to_string(ports[last]);
        }
        first = last + 1;
    }
    return text;
}

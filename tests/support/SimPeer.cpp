#include "tests/support/SimPeer.h"

#include "sim/SimLink.h"
#include "sim/SimServer.h"
#include "sim/SimSetup.h"
#include "tests/support/TestClock.h"

#include <mutex>
#include <optional>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace trvtest {

namespace {

// How long the device blocks in real time before it looks at the clock again.
constexpr auto Slice = std::chrono::milliseconds(2);

// The device's side of the wait clock. While the device waits, the clock may move on up to the time it
// waits for; while it works, or input waits for it on the line, the clock stands still.
class PeerClock final : public CSimClock {
public:
    Clock::time_point now() override { return WaitClock().Now(); }

    Clock::duration waitBegins(Clock::time_point deadline, int lineFd) override {
        const auto left = deadline - now();
        std::lock_guard lock(mutex_);
        waiting_ = true;
        until_ = deadline;
        lineFd_ = lineFd;
        return std::clamp<Clock::duration>(left, Clock::duration::zero(), Slice);
    }

    void waitEnds() override {
        std::lock_guard lock(mutex_);
        waiting_ = false;
    }

    std::optional<Clock::time_point> quietUntil() {
        std::lock_guard lock(mutex_);
        int pending = 0;
        if (!waiting_ || (lineFd_ >= 0 && (ioctl(lineFd_, FIONREAD, &pending) != 0 || pending > 0)))
            return std::nullopt;
        return until_;
    }

private:
    std::mutex mutex_;
    bool waiting_ = false;
    Clock::time_point until_{};
    int lineFd_ = -1;
};

} // namespace

class SimPeer::Device {
public:
    explicit Device(int stopFd) : link(stopFd) { link.setClock(clock); }

    PeerClock clock;
    CSimSetup setup;
    CSimLink link;
};

SimPeer::SimPeer(CTestClock& clock, const std::vector<std::string>& args,
                 const std::filesystem::path& stateDir)
    : clock_(clock) {
    stateDir_ = stateDir.empty() ? tempDir_.Path("state") : stateDir;
    tracePath_ = tempDir_.Path("trace.txt");
    std::vector<std::string> words = {"trvsim", "--state", stateDir_.string(), "--trace",
                                      tracePath_.string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    SimOptions options;
    std::string error;
    if (!options.parse(static_cast<int>(argv.size()), argv.data(), error))
        throw std::runtime_error(error);

    stopFd_ = eventfd(0, EFD_CLOEXEC);
    device_ = std::make_unique<Device>(stopFd_);
    if (!device_->setup.prepare(options, error) || !device_->link.openPty(error))
        throw std::runtime_error(error);
    device_->link.setBaud(options.baud);
    ptyPath_ = device_->link.path();
    clock_.SetPeer([device = device_.get()] { return device->clock.quietUntil(); });
    server_ = std::thread([device = device_.get()] {
        CSimServer server(device->link, device->setup.state, device->setup.faults, device->setup.trace);
        server.run(-1);
    });
}

SimPeer::~SimPeer() {
    clock_.SetPeer({});
    // An eventfd takes every write of eight bytes until its count would overflow.
    const std::uint64_t stop = 1;
    [[maybe_unused]] const ssize_t written = write(stopFd_, &stop, sizeof stop);
    server_.join();
    device_.reset();
    close(stopFd_);
}

} // namespace trvtest

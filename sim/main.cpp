/*
 * Runs the simulator as one chain: options, device setup, line, then the request loop, whose
 * status becomes the exit status. A failure before the loop puts its message on stderr and ends
 * with 2, so stdout stays free for the path.
 */
#include "sim/SimLink.h"
#include "sim/SimOptions.h"
#include "sim/SimServer.h"
#include "sim/SimSetup.h"

#include <csignal>
#include <cstdio>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "trvsim: %s\n", message.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    SimOptions options;
    std::string error;
    if (!options.parse(argc, argv, error))
        return fail(error);
    if (options.version) {
        std::printf("trvsim %s\n", TRV_VERSION);
        return 0;
    }
    if (options.help) {
        std::fputs(SimOptions::helpText(), stdout);
        return 0;
    }

    CSimSetup setup;
    if (!setup.prepare(options, error))
        return fail(error);

    // Stop signals arrive as a readable descriptor, so that every wait of the link ends on them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before signalfd(): an unblocked SIGINT or SIGTERM would take its default action
    // and end the process instead of reaching the descriptor.
    sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
    int stopFd = signalfd(-1, &stopSignals, SFD_CLOEXEC);

    CSimLink link(stopFd);
    bool opened = options.devicePath.empty() ? link.openPty(error)
                                             : link.openDevice(options.devicePath, options.baud, error);
    if (!opened || (!options.linkPath.empty() && !link.makeSymlink(options.linkPath, error)))
        return fail(error);
    link.setBaud(options.baud);
    std::printf("%s\n", link.path().c_str());
    // Into a pipe stdout is fully buffered, so without the flush a waiting parent would not learn
    // the path while the server runs.
    std::fflush(stdout);

    CSimServer server(link, setup.state, setup.faults, setup.trace);
    // 5 seconds become 5000 ms; 0 or less becomes -1, no idle limit.
    int status = server.run(options.idleExitSeconds > 0 ? options.idleExitSeconds * 1000 : -1);
    close(stopFd);
    return status;
}

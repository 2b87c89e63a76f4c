/*
 * Turns SIGINT and SIGTERM into a set cancel flag while a CInterruptCatch lives, and detects
 * terminals. Each object swaps its flag into the shared `target` and keeps the one it replaced, so
 * objects must be destroyed in reverse order of creation.
 */
#include "cli/ConsoleSignals.h"

#include "device/CancelFlag.h"

#include <atomic>
#include <csignal>
#include <unistd.h>

namespace {

std::atomic<CCancelFlag*> target = nullptr;
// Not atomic, so objects must not be made or destroyed on several threads at once.
int depth = 0;
struct sigaction previousInterrupt {};
struct sigaction previousTerminate {};

extern "C" void OnInterrupt(int) {
    // A null target swallows the signal.
    if (CCancelFlag* flag = target.load()) {
        flag->Set();
    }
}

} // namespace

CInterruptCatch::CInterruptCatch(CCancelFlag* flag) : previous(target.exchange(flag)) {
    if (depth++ == 0) {
        struct sigaction action {};
        action.sa_handler = OnInterrupt;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &previousInterrupt);
        sigaction(SIGTERM, &action, &previousTerminate);
    }
}

CInterruptCatch::~CInterruptCatch() {
    target = previous;
    if (--depth == 0) {
        sigaction(SIGINT, &previousInterrupt, nullptr);
        sigaction(SIGTERM, &previousTerminate, nullptr);
    }
}

bool StandardErrorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

bool StandardOutputIsTerminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

// POSIX streams carry bytes as they are.
void UseBinaryStandardStreams() {}

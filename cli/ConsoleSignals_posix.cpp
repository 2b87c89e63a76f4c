#include "cli/ConsoleSignals.h"

#include <csignal>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t interruptRequested = 0;
struct sigaction previousAction {};

extern "C" void OnInterrupt(int) {
    interruptRequested = 1;
}

} // namespace

void CatchInterrupt(bool interruptible) {
    interruptRequested = 0;
    struct sigaction action {};
    action.sa_handler = interruptible ? OnInterrupt : SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousAction);
}

void ReleaseInterrupt() {
    sigaction(SIGINT, &previousAction, nullptr);
}

bool InterruptRequested() {
    return interruptRequested != 0;
}

bool StandardErrorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

bool StandardOutputIsTerminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

// POSIX streams carry bytes as they are.
void UseBinaryStandardStreams() {}

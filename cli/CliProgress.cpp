#include "cli/CliProgress.h"

#include "base/GaugePosition.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t interruptRequested = 0;
struct sigaction previousAction {};

extern "C" void OnInterrupt(int) {
    interruptRequested = 1;
}

constexpr int BarWidth = 40;

} // namespace

CCliProgress::CCliProgress(std::string text, bool interruptible)
    : label(std::move(text)), drawing(::isatty(STDERR_FILENO) == 1) {
    interruptRequested = 0;
    struct sigaction action {};
    action.sa_handler = interruptible ? OnInterrupt : SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousAction);
    ShowPercent(0);
}

CCliProgress::~CCliProgress() {
    sigaction(SIGINT, &previousAction, nullptr);
    if (drawing)
        std::fputs("\n", stderr);
}

void CCliProgress::BlockDone(int done, int total) {
    ShowPercent(GaugePosition(done, total, 0, 100));
}

bool CCliProgress::TransferAborted() const {
    return interruptRequested != 0;
}

void CCliProgress::ShowPercent(int percent) {
    if (!drawing || percent == shown)
        return;
    shown = percent;
    const int filled = percent * BarWidth / 100;
    std::fprintf(stderr, "\r%s [%s%s] %3d%%", label.c_str(), std::string(filled, '#').c_str(),
                 std::string(BarWidth - filled, '.').c_str(), percent);
    std::fflush(stderr);
}

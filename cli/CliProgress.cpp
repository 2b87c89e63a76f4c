/*
 * Draws a progress bar on standard error, redrawing one line in place. Construction shows 0
 * percent, BlockDone turns blocks into a percentage, and destruction ends the line; without a
 * terminal nothing is written.
 */
#include "cli/CliProgress.h"

#include "base/GaugePosition.h"
#include "cli/ConsoleSignals.h"

#include <cstdio>

namespace {

constexpr int BarWidth = 40;

} // namespace

CCliProgress::CCliProgress(std::string text) : label(std::move(text)), drawing(StandardErrorIsTerminal()) {
    ShowPercent(0);
}

CCliProgress::~CCliProgress() {
    if (drawing)
        std::fputs("\n", stderr);
}

void CCliProgress::BlockDone(int done, int total) {
    ShowPercent(GaugePosition(done, total, 0, 100));
}

void CCliProgress::ShowPercent(int percent) {
    // An unchanged percentage is not drawn again, however many blocks arrive.
    if (!drawing || percent == shown)
        return;
    shown = percent;
    // Rounds down, so 99 percent fills 39 of the 40 places and the bar is full only at 100.
    // `percent` must stay within 0 to 100, or a string length below turns negative.
    const int filled = percent * BarWidth / 100;
    std::fprintf(stderr, "\r%s [%s%s] %3d%%", label.c_str(), std::string(filled, '#').c_str(),
                 std::string(BarWidth - filled, '.').c_str(), percent);
    std::fflush(stderr);
}

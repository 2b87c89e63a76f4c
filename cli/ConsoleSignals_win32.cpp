/*
 * Turns console interrupts into a set cancel flag while a CInterruptCatch lives, and handles the
 * console's stream modes. Nested objects restore the previous flag, so the last one made must go
 * first.
 */
#include "cli/ConsoleSignals.h"

#include "device/CancelFlag.h"

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

#include <atomic>

namespace {

// Atomic because the console's thread reads it while another changes it.
std::atomic<CCancelFlag*> target = nullptr;
int depth = 0;

// Runs on a thread of its own that the console starts; TRUE keeps the program running.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    // Other events, such as closing the console, go on to the next handler.
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    if (CCancelFlag* flag = target.load())
        flag->Set();
    return TRUE;
}

} // namespace

CInterruptCatch::CInterruptCatch(CCancelFlag* flag) : previous(target.exchange(flag)) {
    if (depth++ == 0)
        SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

CInterruptCatch::~CInterruptCatch() {
    target = previous;
    if (--depth == 0)
        SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
}

bool StandardErrorIsTerminal() {
    DWORD mode = 0;
    // Succeeds only for a console handle, so a file or pipe gives false.
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

bool StandardOutputIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

void UseBinaryStandardStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

#include "cli/ConsoleSignals.h"

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

#include <atomic>

namespace {

std::atomic<bool> interruptRequested = false;
bool ignoring = false;

// Runs on a thread of its own that the console starts; TRUE keeps the program running.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    if (!ignoring)
        interruptRequested = true;
    return TRUE;
}

} // namespace

void CatchInterrupt(bool interruptible) {
    interruptRequested = false;
    ignoring = !interruptible;
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

void ReleaseInterrupt() {
    SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
}

bool InterruptRequested() {
    return interruptRequested;
}

bool StandardErrorIsTerminal() {
    DWORD mode = 0;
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

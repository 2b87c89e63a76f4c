#pragma once

class CCancelFlag;

// The console seam of trvctl; one source per platform.

// While an object lives, Ctrl+C and a request to terminate (SIGINT and SIGTERM; Ctrl+C and Ctrl+Break on
// Windows) set `flag`, which stops the device work at once, instead of ending the program; with no flag they
// are ignored (a firmware transfer must not be cut off). Objects nest; the last one made decides.
class CInterruptCatch final {
public:
    explicit CInterruptCatch(CCancelFlag* flag);
    ~CInterruptCatch();
    CInterruptCatch(const CInterruptCatch&) = delete;
    CInterruptCatch& operator=(const CInterruptCatch&) = delete;

private:
    CCancelFlag* previous;
};

// Whether standard error is a terminal, where a progress bar can be drawn.
bool StandardErrorIsTerminal();

// Whether standard output is a terminal, which never receives an image.
bool StandardOutputIsTerminal();

// Puts standard input and output in binary mode, so that an image passes through them unchanged.
void UseBinaryStandardStreams();

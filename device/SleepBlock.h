#pragma once

// Keeps the computer from going to sleep while it lives: a device cut off in the middle of a transfer, an
// erase or a firmware update is left half written. Taken and released on the thread that does the work.
// Best effort: where the system offers no way (no login manager), the work runs all the same. One source
// per platform: a logind inhibitor lock on Linux, SetThreadExecutionState on Windows.
class CSleepBlock final {
public:
    CSleepBlock();
    ~CSleepBlock();
    CSleepBlock(const CSleepBlock&) = delete;
    CSleepBlock& operator=(const CSleepBlock&) = delete;

    // Whether the system granted the block.
    bool Held() const { return held; }

private:
    bool held = false;
    int lock = -1; // the inhibitor lock's file descriptor on Linux
};

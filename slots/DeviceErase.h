#pragma once

class CPalCmd;

// Whether a device of the given firmware variant may be erased: only the standard device ('0') is.
bool EraseAllowed(char firmwareVariant);

// Erases the whole device: BeginProgramming, RequestSeed, then SendKey with the key of the seed and the
// access code, which completes the erase. Returns 0 or the result code of the first command that failed.
// The computer does not go to sleep meanwhile.
int EraseDevice(CPalCmd& cmd, int accessCode);

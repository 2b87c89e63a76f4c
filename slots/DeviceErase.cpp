/*
 * Erases through a chain of commands in which each one runs only while the result is still 0, so
 * Finish() receives the first failure or the result of the last command.
 */
#include "slots/DeviceErase.h"

#include "device/JournalOperation.h"
#include "device/PalCommand.h"
#include "device/SleepBlock.h"

#include <array>
#include <cstdint>

bool EraseAllowed(char firmwareVariant) {
    return firmwareVariant == '0';
}

int EraseDevice(CPalCmd& cmd, int accessCode) {
    // Declared first, so it is released last, after the journal object is gone.
    const CSleepBlock awake;
    CJournalOperation journal(cmd, JournalOperations::Erase);
    int result = cmd.BeginProgramming(accessCode);
    std::array<std::uint8_t, 3> seed{};
    if (result == 0) {
        result = cmd.RequestSeed(seed);
    }
    if (result == 0) {
        result = cmd.SendKey(CPalCmd::ComputeKey(seed, accessCode));
    }
    return journal.Finish(result);
}

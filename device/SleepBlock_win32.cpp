/*
 * Sets the thread's continuous system-required state on construction and clears it on destruction
 * if it was granted.
 */
#include "device/SleepBlock.h"

#include <windows.h>

CSleepBlock::CSleepBlock() {
    held = SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) != 0;
}

CSleepBlock::~CSleepBlock() {
    if (held) {
        SetThreadExecutionState(ES_CONTINUOUS);
    }
}

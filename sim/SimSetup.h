#pragma once

#include <string>

#include "sim/SimFaults.h"
#include "sim/SimOptions.h"
#include "sim/SimState.h"
#include "sim/SimTrace.h"

// The device as trvsim's options make it before it serves: its state, taken from the folder, changed by
// --set and saved; its faults; its trace.
struct CSimSetup {
    CSimState state;
    CSimFaults faults;
    CSimTrace trace;

    // False with a message when an option cannot be carried out.
    bool prepare(const SimOptions& options, std::string& error);
};

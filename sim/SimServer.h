#pragma once

#include "sim/SimDevice.h"
#include "sim/SimFaults.h"
#include "sim/SimLink.h"
#include "sim/SimState.h"
#include "sim/SimTrace.h"

// The request loop: takes a request from the line, lets the device answer it, spoils the answer as the
// faults say, saves the state when it changed, and sends the reply.
class CSimServer {
public:
    CSimServer(CSimLink& link, CSimState& state, CSimFaults& faults, CSimTrace& trace);

    // Serves until a stop signal, `idleMs` without a request (< 0: never) or a line failure; gives the
    // process exit status.
    int run(int idleMs);

private:
    struct Answer {
        SimBytes reply;
        bool send = true;
        int delayMs = 0;
        int lateMs = 0;
    };
    Answer answer(const SimBytes& request);
    void applyContentFault(const SimFault& fault, const SimBytes& request, SimBytes& reply) const;

    CSimLink& link_;
    CSimState& state_;
    CSimDevice device_;
    CSimFaults& faults_;
    CSimTrace& trace_;
};

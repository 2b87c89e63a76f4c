#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a fault does to the reply of the request it hits.
enum class SimFaultKind {
    NoReply, // nothing is sent
    BadChecksum,
    Short,     // the reply loses its last `value` bytes (default 1)
    Echo,      // the request comes back instead of the reply, as on a looped-back RS-485 line
    Extra,     // `value` bytes (default 1) follow the reply
    Delay,     // the reply leaves `value` milliseconds late; requests sent meanwhile are not taken
    Late,      // the reply leaves `value` milliseconds late; requests sent meanwhile are taken and answered
               // in order after it
    Error,     // an error reply with code `value` and `text` (the request is not carried out)
    BlockSize, // the slot-opening replies announce block size `value` (default 8189)
    FillCount, // a block read is answered with a fill reply of `value` bytes (default: one block beyond the
               // image)
};

// One --fault option: COMMAND[#N]:KIND[=VALUE]. COMMAND is a command name, a command byte (0x04) or * for
// any; N counts the requests of that command from 1; without #N every such request is hit.
struct SimFault {
    int command = -1; // -1 for any
    int nth = 0;      // 0 for every one
    SimFaultKind kind = SimFaultKind::NoReply;
    int value = -1; // -1 when not given
    std::string text;
    bool hasText = false;
};

class CSimFaults {
public:
    // Adds one fault from its option text; false with a message when it cannot be read.
    bool add(const std::string& text, std::string& error);
    // Counts one more request of `command` and gives the faults that hit it, in the order given.
    std::vector<SimFault> hit(uint8_t command);

    static const char* commandName(uint8_t command);

private:
    std::vector<SimFault> faults_;
    int counts_[256] = {};
    int total_ = 0;
};

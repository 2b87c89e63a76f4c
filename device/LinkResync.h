#pragma once

#include "device/Frame.h"

#include <array>
#include <cstdint>

class CChannel;
class CFrameTrace;

// Replies carry nothing that names their request, so after an exchange that brought no valid reply its
// reply may still come and be taken for the answer to a later request. Before the next request the link is
// brought back in step: a request is sent whose reply none of the replies still owed can be mistaken for,
// and everything before its reply is discarded (the device answers in order).
class CLinkResync {
public:
    enum class Outcome {
        InStep,
        // The channel's cancel flag ended the wait; the link stays out of step.
        Cancelled,
        // No barrier brought its reply, or every shape of reply is owed: no reply can be told apart any
        // more until the port is opened again.
        Lost,
    };

    // The exchange of `command` brought no valid reply: the link is out of step, and that reply may still
    // come.
    void ReplyOwed(std::uint8_t command);
    bool OutOfStep() const { return outOfStep; }
    // Nothing is owed any more: the port was opened again, or the link is back in step.
    void Reset();
    // Brings the link on `channel` back in step; `blockSize` frames a data reply still owed. The barrier
    // requests go to `trace` when it is set.
    Outcome Resynchronise(CChannel& channel, int blockSize, CFrameTrace* trace);

private:
    bool AwaitBarrierReply(CChannel& channel, std::uint8_t command, unsigned int shape, int timeoutSeconds,
                           int blockSize);

    bool outOfStep = false;
    // Shapes of the replies that requests sent while out of step may still bring.
    unsigned int owedShapes = 0;
    // What comes before the barrier's reply; no frame is longer.
    std::array<std::uint8_t, LargestFrame> frames{};
};

#include "device/LinkResync.h"

#include "device/CancelFlag.h"
#include "device/Channel.h"
#include "device/FrameTrace.h"
#include "device/WaitClock.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

// What a reply frame can be taken for. A reply of one shape can never pass for another.
constexpr unsigned int ShapeAck = 1;       // length byte 1: the replies that carry no payload
constexpr unsigned int ShapeStatus = 2;    // length byte 50: the slot status
constexpr unsigned int ShapeLanguages = 4; // length byte 3 + 16 n: n language entries
constexpr unsigned int ShapeData = 8;      // a data reply to a block read, framed by the block size

unsigned int ShapesOf(std::uint8_t command) {
    switch (command) {
    case CmdReadIdentity:
        // The identity text has no fixed length.
        return ShapeStatus | ShapeLanguages;
    case CmdReadSlotStatus:
        return ShapeStatus;
    case CmdReadLanguages:
        return ShapeLanguages;
    case CmdReadBlock:
        return ShapeData;
    case CmdOpenSlotRead:
    case CmdOpenSlotWrite:
    case CmdRequestSeed:
        return 0;
    default:
        return ShapeAck;
    }
}

bool HasShape(const std::uint8_t* frame, int length, unsigned int shape) {
    if (length < 3 || frame[1] == ErrorStatus) {
        return false;
    }
    switch (shape) {
    case ShapeAck:
        return frame[0] == 1;
    case ShapeStatus:
        return frame[0] == 50;
    default:
        return length > 4 && frame[0] == 3 + LanguageEntrySize * frame[3];
    }
}

// The requests that bring a link back in step, tried in this order; each is used only while no reply
// still owed could have its reply's shape.
struct Barrier {
    std::uint8_t command;
    unsigned int shape;
    int timeoutSeconds;
};
constexpr Barrier Barriers[] = {
    {CmdPing, ShapeAck, 1},
    {CmdReadSlotStatus, ShapeStatus, 5},
    {CmdReadLanguages, ShapeLanguages, 5},
};

// The bytes of one frame follow each other closely; after a pause this long a frame that was begun will
// not be completed.
constexpr auto FrameGap = std::chrono::milliseconds(100);

bool Cancelled(const CChannel& channel) {
    return channel.CancelFlag() != nullptr && channel.CancelFlag()->IsSet();
}

} // namespace

void CLinkResync::ReplyOwed(std::uint8_t command) {
    outOfStep = true;
    owedShapes |= ShapesOf(command);
}

void CLinkResync::Reset() {
    outOfStep = false;
    owedShapes = 0;
}

CLinkResync::Outcome CLinkResync::Resynchronise(CChannel& channel, int blockSize, CFrameTrace* trace) {
    for (const Barrier& barrier : Barriers) {
        if ((owedShapes & barrier.shape) != 0) {
            continue;
        }
        const auto request = BareRequest(barrier.command);
        // What is waiting came before this request and cannot be its reply.
        channel.Purge();
        channel.Write(request.data(), static_cast<int>(request.size()));
        if (trace != nullptr) {
            trace->Sent(request);
        }
        owedShapes |= barrier.shape;
        if (AwaitBarrierReply(channel, barrier.command, barrier.shape, barrier.timeoutSeconds, blockSize)) {
            Reset();
            return Outcome::InStep;
        }
        if (Cancelled(channel)) {
            return Outcome::Cancelled;
        }
    }
    return Outcome::Lost;
}

bool CLinkResync::AwaitBarrierReply(CChannel& channel, std::uint8_t command, unsigned int shape,
                                    int timeoutSeconds, int blockSize) {
    const auto timeout = std::chrono::seconds(timeoutSeconds);
    const auto start = WaitClock().Now();
    // Replies still owed may be long, so the wait runs from the last byte, within a bound.
    const auto limit = start + 4 * timeout;
    auto deadline = start + timeout;
    auto lastByte = start;
    int held = 0;          // bytes of the frame being assembled in `frames`
    bool skipping = false; // the framing is lost: bytes are dropped until the line pauses
    for (;;) {
        while (held > 0) {
            const int length = frames[0] == DataReplyMark && (owedShapes & ShapeData) != 0 && blockSize > 0
                                   ? blockSize + 4
                                   : FrameLength(frames[0]);
            if (held < length) {
                break;
            }
            const std::uint8_t* frame = frames.data();
            if (frame[length - 1] != FrameChecksum({frame, static_cast<std::size_t>(length - 1)})) {
                skipping = true;
                held = 0;
                break;
            }
            const bool echo = length == 3 && frame[1] == command;
            if (!echo && HasShape(frame, length, shape)) {
                return true;
            }
            std::memmove(frames.data(), frame + length, static_cast<size_t>(held - length));
            held -= length;
        }
        const bool inFrame = held > 0 || skipping;
        const auto until = inFrame ? std::min(deadline, lastByte + FrameGap) : deadline;
        if (!channel.WaitForBytesUntil(1, until)) {
            // Before the time is up only a line that hung up ends the wait.
            if (until == deadline || WaitClock().Now() < until) {
                return false;
            }
            held = 0;
            skipping = false;
            continue;
        }
        const int room = LargestFrame - held;
        const int count = std::min(channel.BytesWaiting(), skipping ? LargestFrame : room);
        if (count <= 0) {
            continue;
        }
        if (channel.Read(&frames[skipping ? 0 : held], count) != 0) {
            return false;
        }
        if (!skipping) {
            held += count;
        }
        lastByte = WaitClock().Now();
        deadline = std::min(limit, std::max(deadline, lastByte + timeout));
    }
}

/*
 * Runs the conversation: takes a request from the link, works out the answer, spoils it as the
 * faults demand and sends it before taking the next. The device carries the request out unless an
 * error fault replaces it, and a changed state is saved before the reply leaves. Device and server
 * share one state object, so a fill fault sees the image as the device left it.
 */
#include "sim/SimServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int OversizeBlock = 8189; // one more than the largest block a PC's 8192-byte buffer takes

// High byte first: 8189 is 0x1FFD and goes in as 1F FD. The frame must already reach to at + 1.
void patch16(SimBytes& frame, size_t at, int value) {
    frame[at] = static_cast<uint8_t>(value >> 8);
    frame[at + 1] = static_cast<uint8_t>(value);
}

// The old checksum is the last byte and has to come off first, or it would stay in the frame as
// data.
void renewChecksum(SimBytes& frame) {
    frame.pop_back();
    CSimDevice::appendChecksum(frame);
}

} // namespace

CSimServer::CSimServer(CSimLink& link, CSimState& state, CSimFaults& faults, CSimTrace& trace)
    : link_(link), state_(state), device_(state), faults_(faults), trace_(trace) {}

int CSimServer::run(int idleMs) {
    auto frameLength = [this](uint8_t lengthByte, uint8_t command) {
        return device_.requestLength(lengthByte, command);
    };
    for (;;) {
        SimBytes bytes;
        switch (link_.readRequest(bytes, idleMs, frameLength)) {
        case CSimLink::Event::Stop:
        case CSimLink::Event::Idle:
            return 0;
        case CSimLink::Event::Broken:
            std::fprintf(stderr, "trvsim: the line %s failed\n", link_.path().c_str());
            return 1;
        case CSimLink::Event::Dropped:
            trace_.write('?', bytes);
            continue;
        case CSimLink::Event::Request:
            break;
        }
        trace_.write('>', bytes);
        Answer out = answer(bytes);
        if (out.delayMs > 0 && !link_.pause(std::chrono::milliseconds(out.delayMs)))
            return 0;
        if (out.lateMs > 0 && !link_.hold(std::chrono::milliseconds(out.lateMs)))
            return 0;
        // A suppressed reply still costs its delays above, but leaves no "<" line in the trace.
        if (!out.send)
            continue;
        // Traced before it leaves, so that whoever has the reply also finds it in the trace.
        trace_.write('<', out.reply);
        if (!link_.send(out.reply))
            return 0;
    }
}

CSimServer::Answer CSimServer::answer(const SimBytes& request) {
    auto hits = faults_.hit(request[1]);
    Answer out;
    auto error = std::find_if(hits.begin(), hits.end(),
                              [](const SimFault& f) { return f.kind == SimFaultKind::Error; });
    if (error != hits.end()) {
        out.reply = CSimDevice::errorReply(static_cast<uint8_t>(error->value), error->text);
    } else {
        bool changed = false;
        out.reply = device_.handle(request, changed);
        std::string why;
        // A failed save is only reported; the reply still goes out and the change stays in memory.
        if (changed && !state_.save(why))
            std::fprintf(stderr, "trvsim: %s\n", why.c_str());
    }
    // What the reply says first, then how it travels.
    for (const auto& fault : hits)
        applyContentFault(fault, request, out.reply);
    for (const auto& fault : hits) {
        size_t count = fault.value >= 0 ? static_cast<size_t>(fault.value) : 1;
        switch (fault.kind) {
        case SimFaultKind::BadChecksum:
            out.reply.back() ^= 0xFF;
            break;
        case SimFaultKind::Short:
            // Capped at the length of the reply, so a larger count leaves it empty.
            out.reply.resize(out.reply.size() - std::min(count, out.reply.size()));
            break;
        case SimFaultKind::Extra:
            out.reply.insert(out.reply.end(), count, 0x00);
            break;
        case SimFaultKind::Delay:
            out.delayMs += fault.value;
            break;
        case SimFaultKind::Late:
            out.lateMs += fault.value;
            break;
        case SimFaultKind::NoReply:
            out.send = false;
            break;
        default:
            break;
        }
    }
    return out;
}

// A block size fault leaves alone a reply whose second byte is not 0x00, while echo and fill
// replace the reply whatever it says.
void CSimServer::applyContentFault(const SimFault& fault, const SimBytes& request, SimBytes& reply) const {
    bool okReply = reply.size() > 1 && reply[1] == 0x00;
    uint8_t command = request[1];
    if (fault.kind == SimFaultKind::Echo) {
        reply = request;
    } else if (fault.kind == SimFaultKind::BlockSize && okReply &&
               (command == CmdOpenSlotRead || command == CmdOpenSlotWrite)) {
        // The block size stands in bytes 5 and 6 of the reply that opens a slot for reading, and
        // in bytes 9 and 10 of the one for writing.
        patch16(reply, command == CmdOpenSlotRead ? 5 : 9, fault.value >= 0 ? fault.value : OversizeBlock);
        renewChecksum(reply);
    } else if (fault.kind == SimFaultKind::FillCount && command == CmdReadBlock && request.size() >= 7) {
        // Three bytes, high byte first: 00 10 00 is offset 4096.
        int offset = request[3] << 16 | request[4] << 8 | request[5];
        int slot = std::clamp<int>(request[2], 1, CSimState::SlotCount);
        uint8_t fill = offset < state_.imageSize ? state_.slotImage[slot - 1][offset] : 0xFF;
        // With an image of 1000 bytes, blocks of 100 and offset 900, the default is 1000 - 900 +
        // 100 = 200, which runs 100 bytes beyond the end.
        int count = fault.value >= 0 ? fault.value : state_.imageSize - offset + state_.blockSize;
        reply = CSimDevice::reply({request[2], static_cast<uint8_t>(count >> 16),
                                   static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count), fill});
    }
}

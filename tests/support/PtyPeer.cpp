/*
 * Plays the device end of a serial line on a pseudo-terminal. A server thread cuts the incoming
 * bytes into requests, records each one and answers it with the next scripted responder, or with
 * the fallback once the script is used up. Tests queue responders with Then and Otherwise and read
 * the log with Requests; a mutex guards the data both threads touch. The helpers at the top build
 * frames with a valid length and checksum.
 */
#include "tests/support/PtyPeer.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <numeric>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

Bytes Sealed(Bytes frame) {
    // The last byte is overwritten with the sum of those before it, modulo 256, so the frame must
    // not be empty. {0x01, 0x00, 0x00} ends in 0x01.
    frame.back() = static_cast<std::uint8_t>(std::accumulate(frame.begin(), frame.end() - 1, 0u));
    return frame;
}

Bytes Frame(std::uint8_t status, const Bytes& payload) {
    // The length counts the status and the payload, but neither itself nor the checksum: 2 payload
    // bytes give length 3 and a frame of 5 bytes.
    Bytes frame{static_cast<std::uint8_t>(payload.size() + 1), status};
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(0);
    return Sealed(frame);
}

Bytes ErrorFrame(std::uint8_t code, const std::string& text) {
    Bytes payload(2 + text.size());
    payload[1] = code;
    std::copy(text.begin(), text.end(), payload.begin() + 2);
    return Frame(0x7F, payload);
}

CPtyPeer::CPtyPeer() {
    termios raw{};
    // Raw mode keeps the terminal from echoing or translating bytes of the binary protocol.
    cfmakeraw(&raw);
    char name[256];
    if (openpty(&master, &slave, name, &raw, nullptr) != 0) {
        throw std::runtime_error("openpty failed");
    }
    path = name;
    // Started last, because the thread uses master at once.
    server = std::thread([this] { Serve(); });
}

CPtyPeer::~CPtyPeer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    // The thread must end before the descriptors it uses are closed. It notices stopping when a
    // poll finds no input, so a running responder finishes first.
    server.join();
    close(slave);
    close(master);
}

void CPtyPeer::Then(Responder responder) {
    std::lock_guard lock(mutex);
    script.push_back(std::move(responder));
}

void CPtyPeer::Otherwise(Responder responder) {
    std::lock_guard lock(mutex);
    fallback = std::move(responder);
}

std::vector<Bytes> CPtyPeer::Requests() {
    std::lock_guard lock(mutex);
    return requests;
}

void CPtyPeer::Send(const Bytes& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes, so the loop continues from done. On an error
        // the rest is dropped.
        const ssize_t put = write(master, bytes.data() + done, bytes.size() - done);
        if (put <= 0) {
            return;
        }
        done += static_cast<size_t>(put);
    }
}

void CPtyPeer::SleepMs(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

CPtyPeer::Responder CPtyPeer::Reply(Bytes bytes) {
    // The bytes are captured by value, since the responder runs later, on the server thread.
    return [bytes](CPtyPeer& peer, const Bytes&) { peer.Send(bytes); };
}

CPtyPeer::Responder CPtyPeer::ReplyInPieces(Bytes bytes, int gapMs) {
    return [bytes, gapMs](CPtyPeer& peer, const Bytes&) {
        for (std::uint8_t byte : bytes) {
            peer.Send({byte});
            peer.SleepMs(gapMs);
        }
    };
}

CPtyPeer::Responder CPtyPeer::ReplyAfter(int delayMs, Bytes bytes) {
    return [delayMs, bytes](CPtyPeer& peer, const Bytes&) {
        peer.SleepMs(delayMs);
        peer.Send(bytes);
    };
}

CPtyPeer::Responder CPtyPeer::Echo() {
    return [](CPtyPeer& peer, const Bytes& request) { peer.Send(request); };
}

CPtyPeer::Responder CPtyPeer::Resync() {
    return [](CPtyPeer& peer, const Bytes& request) {
        // Command 0x02 gets 49 zero bytes, 0x08 gets two, and others get an empty payload, all
        // with status 0.
        const std::uint8_t command = request.size() > 1 ? request[1] : 0;
        peer.Send(Frame(0x00, command == 0x02 ? Bytes(49, 0) : command == 0x08 ? Bytes{0, 0} : Bytes{}));
    };
}

CPtyPeer::Responder CPtyPeer::Silent() {
    return [](CPtyPeer&, const Bytes&) {};
}

// A request is L + 2 bytes long, except a program block (always 1027) and a data block, whose length byte
// 0x85 is right for the 128-byte blocks these tests use.
bool CPtyPeer::ReadRequest(Bytes& request) {
    request.clear();
    // The first two bytes decide the full length: a length byte of 5 gives 7 bytes in all.
    size_t expected = 2;
    while (request.size() < expected) {
        pollfd entry{master, POLLIN, 0};
        // The 20 ms limit lets the thread look at stopping while the line is idle. A partly read
        // request is kept across such pauses.
        if (poll(&entry, 1, 20) <= 0) {
            std::lock_guard lock(mutex);
            if (stopping) {
                return false;
            }
            continue;
        }
        std::uint8_t byte;
        if (read(master, &byte, 1) != 1) {
            continue;
        }
        request.push_back(byte);
        if (request.size() == 2) {
            expected = request[1] == 0x81 ? 1027 : request[0] + 2u;
        }
    }
    return true;
}

void CPtyPeer::Serve() {
    Bytes request;
    while (ReadRequest(request)) {
        Responder responder;
        {
            std::lock_guard lock(mutex);
            // Recorded before the answer goes out, so a test that has its reply also finds the
            // request in the log.
            requests.push_back(request);
            if (!script.empty()) {
                responder = std::move(script.front());
                script.pop_front();
            } else {
                // Copied rather than moved, because the fallback serves again.
                responder = fallback;
            }
        }
        // Runs without the lock, so a sleeping responder does not hold up Then or Requests. With
        // no fallback set, the request stays unanswered.
        if (responder) {
            responder(*this, request);
        }
    }
}

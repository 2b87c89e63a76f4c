#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// A reply frame: length byte, status, payload, checksum.
Bytes Frame(std::uint8_t status, const Bytes& payload);
// An error reply with the device's code and text.
Bytes ErrorFrame(std::uint8_t code, const std::string& text = "");
// A frame whose last byte is replaced by the right checksum of the bytes before it.
Bytes Sealed(Bytes frame);

// The device's side of a pseudo-terminal: reads each request frame and answers it with the next scripted
// responder, which may send in pieces, late, corrupted, cut short or not at all.
class CPtyPeer {
public:
    using Responder = std::function<void(CPtyPeer& peer, const Bytes& request)>;

    CPtyPeer();
    ~CPtyPeer();

    // The terminal path for the port map.
    const std::string& Path() const { return path; }
    // Answers the next request with `responder`.
    void Then(Responder responder);
    // Answers the requests beyond the script with `responder`.
    void Otherwise(Responder responder);
    // Every request frame received so far.
    std::vector<Bytes> Requests();

    void Send(const Bytes& bytes);
    void SleepMs(int milliseconds);

    static Responder Reply(Bytes bytes);
    static Responder ReplyInPieces(Bytes bytes, int gapMs);
    static Responder ReplyAfter(int delayMs, Bytes bytes);
    static Responder Echo();
    static Responder Silent();
    // Answers a request that brings the link back in step after a failed exchange (a ping, or the slot
    // status or the language list) with a reply of the shape it asks for.
    static Responder Resync();

private:
    void Serve();
    bool ReadRequest(Bytes& request);

    int master = -1;
    int slave = -1;
    std::string path;
    std::mutex mutex;
    std::deque<Responder> script;
    Responder fallback;
    std::vector<Bytes> requests;
    bool stopping = false;
    std::thread server;
};

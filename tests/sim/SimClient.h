#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trvtest {

using Bytes = std::vector<uint8_t>;

// A minimal PC side of the wire, written for the simulator's tests and benchmarks only: frames with a
// checksum, a reply read by its length byte, and a whole-slot download.
class SimClient {
public:
    explicit SimClient(const std::string& terminalPath);
    ~SimClient();
    SimClient(const SimClient&) = delete;
    SimClient& operator=(const SimClient&) = delete;

    // The body with its checksum appended.
    static Bytes frame(Bytes body);
    static bool checksumOk(const Bytes& frame);

    // Sends the body as a frame (or `raw` as it is) and reads one reply: as long as its length byte says,
    // or block size + 4 bytes for a data reply to a block read. Gives what arrived within the timeout.
    Bytes transact(const Bytes& body, int timeoutMs = 3000);
    Bytes transactRaw(const Bytes& raw, int timeoutMs = 3000);
    // Purges the line first, as the PC does before every request.
    void send(const Bytes& raw);
    // Writes without a purge.
    void write(const Bytes& raw);
    // Everything that arrives within the time.
    Bytes readFor(int ms);

    struct Download {
        Bytes image;
        int exchanges = 0;
        long wireBytes = 0; // bytes both ways
        int fillReplies = 0;
        int largestFill = 0;
    };
    // OpenSlotRead, then ReadBlock until the image is complete; an empty image on any failure.
    Download download(int slot, int accessCode = 1234);

    int blockSize = 128;

private:
    Bytes readReply(uint8_t command, int timeoutMs);
    bool readSome(Bytes& into, size_t want, int timeoutMs);

    int fd_ = -1;
};

} // namespace trvtest

/*
 * Plays the program's side of the serial protocol against a simulator on a terminal. A request is
 * a body with a checksum byte added; transact sends it and readReply works out from the first byte
 * how much to wait for. Download builds on these, opening a session and then fetching the image
 * piece by piece. The block size learnt at the opening is kept in the object, because the length
 * of later block replies depends on it.
 */
#include "tests/sim/SimClient.h"

#include <chrono>
#include <fcntl.h>
#include <numeric>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace trvtest {

SimClient::SimClient(const std::string& terminalPath) {
    // O_NOCTTY keeps the terminal from becoming the controlling one of the test process, which
    // could then receive signals from it.
    fd_ = open(terminalPath.c_str(), O_RDWR | O_NOCTTY);
    if (fd_ < 0)
        throw std::runtime_error("cannot open " + terminalPath);
    termios settings{};
    tcgetattr(fd_, &settings);
    // Raw mode passes every byte as it is. Otherwise the line discipline would echo, translate
    // line ends or hold bytes back until a line is complete.
    cfmakeraw(&settings);
    cfsetspeed(&settings, B57600);
    tcsetattr(fd_, TCSANOW, &settings);
}

SimClient::~SimClient() {
    close(fd_);
}

Bytes SimClient::frame(Bytes body) {
    // The checksum is the sum of the body modulo 256: the body 05 04 00 00 00 00 gets 09 at its
    // end.
    body.push_back(static_cast<uint8_t>(std::accumulate(body.begin(), body.end(), 0u)));
    return body;
}

bool SimClient::checksumOk(const Bytes& frame) {
    // The test for empty has to come first, since end() - 1 and back() need at least one byte.
    return !frame.empty() &&
           static_cast<uint8_t>(std::accumulate(frame.begin(), frame.end() - 1, 0u)) == frame.back();
}

void SimClient::send(const Bytes& raw) {
    // Throws away what is left of an earlier exchange, such as a late reply, which would otherwise
    // be taken for the start of the next one.
    tcflush(fd_, TCIOFLUSH);
    write(raw);
}

void SimClient::write(const Bytes& raw) {
    // A terminal may take only part of the bytes at a time, so the rest is offered again until all
    // are written.
    for (size_t done = 0; done < raw.size();) {
        ssize_t n = ::write(fd_, raw.data() + done, raw.size() - done);
        if (n <= 0)
            throw std::runtime_error("cannot write to the simulator");
        done += static_cast<size_t>(n);
    }
}

bool SimClient::readSome(Bytes& into, size_t want, int timeoutMs) {
    // One deadline for the whole call, so bytes trickling in do not prolong it. On false, whatever
    // had arrived remains in the buffer.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (into.size() < want) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        pollfd pfd{fd_, POLLIN, 0};
        if (left.count() < 0 || poll(&pfd, 1, static_cast<int>(left.count())) <= 0)
            return false;
        uint8_t buffer[9000];
        // Never asks for more than is still wanted, so bytes beyond the reply stay in the terminal
        // for the next read.
        ssize_t n = read(fd_, buffer, std::min(sizeof buffer, want - into.size()));
        if (n <= 0)
            return false;
        into.insert(into.end(), buffer, buffer + n);
    }
    return true;
}

Bytes SimClient::readReply(uint8_t command, int timeoutMs) {
    Bytes reply;
    if (!readSome(reply, 1, timeoutMs))
        return reply;
    // Normally the first byte counts those between itself and the checksum: 6 means 8 bytes in
    // all. A block reply, 82 to command 04, has three bytes, the block and the checksum, hence
    // blockSize + 4.
    size_t expected =
        command == 0x04 && reply[0] == 0x82 ? static_cast<size_t>(blockSize) + 4 : reply[0] + 2u;
    // The time allowed starts afresh here. A short reply is returned as it is, for the caller to
    // notice by its size or checksum.
    readSome(reply, expected, timeoutMs);
    return reply;
}

Bytes SimClient::transact(const Bytes& body, int timeoutMs) {
    return transactRaw(frame(body), timeoutMs);
}

Bytes SimClient::transactRaw(const Bytes& raw, int timeoutMs) {
    send(raw);
    return readReply(raw.size() > 1 ? raw[1] : 0, timeoutMs);
}

Bytes SimClient::readFor(int ms) {
    Bytes bytes;
    // Asks for 1 MiB so that normally the time runs out first, and returns what came until then.
    readSome(bytes, 1 << 20, ms);
    return bytes;
}

// Until the last piece has arrived the image stays empty, so an empty image in the result means
// failure; the counters show how far it got.
SimClient::Download SimClient::download(int slot, int accessCode) {
    Download result;
    Bytes open =
        transact({0x03, 0x03, static_cast<uint8_t>(accessCode >> 8), static_cast<uint8_t>(accessCode)});
    if (open.size() != 8 || open[1] != 0x00)
        return result;
    // Numbers are sent high byte first: 04 00 00 is a size of 262144.
    size_t size = static_cast<size_t>(open[2] << 16 | open[3] << 8 | open[4]);
    blockSize = open[5] << 8 | open[6];
    // The opening request is four bytes and a checksum, its reply eight. Each later request adds
    // 7, six bytes and a checksum, plus the length of its reply.
    result.wireBytes = 5 + 8;
    Bytes image(size);
    for (size_t offset = 0; offset < size;) {
        auto at = static_cast<uint32_t>(offset);
        Bytes reply = transact({0x05, 0x04, static_cast<uint8_t>(slot), static_cast<uint8_t>(at >> 16),
                                static_cast<uint8_t>(at >> 8), static_cast<uint8_t>(at)});
        ++result.exchanges;
        result.wireBytes += 7 + static_cast<long>(reply.size());
        if (!checksumOk(reply) || reply.size() < 8)
            return result;
        size_t count = 0;
        if (reply[0] == 0x82) {
            count = static_cast<size_t>(blockSize);
            std::copy(reply.begin() + 3, reply.begin() + 3 + blockSize,
                      image.begin() + static_cast<long>(offset));
        } else {
            // A fill reply stands for a run of equal bytes: with 00 10 00 here, the byte after it
            // is repeated 4096 times.
            count = static_cast<size_t>(reply[3] << 16 | reply[4] << 8 | reply[5]);
            // A count of 0 would leave the offset where it is and loop for ever, and a run past
            // the end would write outside the image.
            if (count == 0 || offset + count > size)
                return result;
            std::fill_n(image.begin() + static_cast<long>(offset), count, reply[6]);
            ++result.fillReplies;
            result.largestFill = std::max(result.largestFill, static_cast<int>(count));
        }
        offset += count;
    }
    result.image = std::move(image);
    return result;
}

} // namespace trvtest

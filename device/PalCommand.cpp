/*
 * Talks to the device over a serial port or a USB adapter, one request and one reply at a time.
 * The command methods hand Exchange() a builder that fills requestBuffer and a decoder that reads
 * replyBuffer; Transact() sends the frame, receives the reply and checks it in between. Where both
 * locks are taken, requestLock comes first. A failure after which a reply may still arrive is
 * noted in `resync`, and the next exchange brings the link back in step before it sends. Opening a
 * slot sets blockSize, on which the block methods depend.
 */
#include "device/PalCommand.h"

#include "device/CancelFlag.h"
#include "device/DeviceErrorText.h"
#include "device/Frame.h"
#include "device/WaitClock.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>

namespace {

constexpr int DescriptionSize = 16;
// The largest number that a three-byte field of a frame can hold.
constexpr int LargestNumber = 0xFFFFFF;
// Every header and frame that carries a block must still fit the 8192-byte buffers.
constexpr int LargestBlockSize = CPalCmd::BufferSize - 4;
// A write frame has seven bytes besides its data: length, command, slot, three of offset and the
// checksum. That leaves 8192 - 7 = 8185.
constexpr int LargestWriteBlockSize = CPalCmd::BufferSize - 7;

constexpr int TriesOfBlocks = 5;

// Text of up to `size` bytes, ended early by a zero byte.
std::string Text(const std::uint8_t* at, int size) {
    const auto* end = std::find(at, at + size, 0);
    return std::string(reinterpret_cast<const char*>(at), static_cast<size_t>(end - at));
}

// The decimal number written after `letter` at `at`; false when the letter or the digits are missing.
bool ReadTagged(const std::uint8_t* at, const std::uint8_t* end, char letter, int& value) {
    // The digit test also keeps out a minus sign, which from_chars would accept. `value` changes
    // only on success, so a caller's default survives a missing tag.
    if (end - at < 2 || at[0] != letter || std::isdigit(at[1]) == 0) {
        return false;
    }
    const auto* first = reinterpret_cast<const char*>(at + 1);
    int parsed = 0;
    // Reads up to the first character that is no digit, or to `end`; a number too large for an int
    // counts as missing.
    if (std::from_chars(first, reinterpret_cast<const char*>(end), parsed).ec != std::errc()) {
        return false;
    }
    value = parsed;
    return true;
}

bool IsBlank(std::uint8_t byte) {
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

// Runs `attempt` at least once and at most `tries` times, until it succeeds or is cancelled, and
// gives the last result. Link failures are repeated too, so it is only for requests that may be
// carried out twice, such as the same bytes written to the same offset.
template <typename Attempt> int Tries(int tries, Attempt attempt) {
    int result;
    do {
        result = attempt();
    } while (result != 0 && result != CPalCmd::UserAbort && --tries > 0);
    return result;
}

// For a request that the device cannot recognise as sent twice: tried again only after the device refused
// it. After a link failure it may have been carried out, and a second copy would be carried out as well.
template <typename Attempt> int TriesAfterRefusal(int tries, Attempt attempt) {
    // A refusal's code is the single byte that FrameResult() takes from the error reply, hence the
    // range 1 to 255 below.
    int result;
    do {
        result = attempt();
    } while (result > 0 && result <= 255 && --tries > 0);
    return result;
}

} // namespace

// Takes ownership of both channels. Neither may be null, as the methods and the destructor use
// them without a test.
CPalCmd::CPalCmd(std::unique_ptr<CSerial> serialChannel, std::unique_ptr<CUSB> usbChannel)
    : serial(std::move(serialChannel)), usb(std::move(usbChannel)) {}

CPalCmd::~CPalCmd() {
    serial->Close();
    serial.reset();
    usb->Close();
    usb.reset();
}

void CPalCmd::SetPortMap(std::map<int, std::string> portMap) {
    std::lock_guard request(requestLock);
    std::lock_guard reply(replyLock);
    // This copy stays here for the trace, which writes the path behind a port number. It must be
    // made before the next line moves the map away.
    portPaths = portMap;
    serial->SetPortMap(std::move(portMap));
}

int CPalCmd::OpenComPort(int port) {
    std::lock_guard request(requestLock);
    std::lock_guard reply(replyLock);
    // Done before the open, so that a failed one does not leave the identity of the former device
    // standing. The port number, in contrast, changes only on success.
    ResetLinkState();
    const int result = serial->Open(port, DeviceLine);
    if (result == 0) {
        portNumber = port;
    }
    TracePortOpened(port, result);
    return result;
}

void CPalCmd::TracePortOpened(int port, int result) {
    if (trace != nullptr) {
        const auto path = portPaths.find(port);
        trace->PortOpened("COM" + std::to_string(port), path != portPaths.end() ? path->second : "", result);
    }
}

void CPalCmd::CloseComPort() {
    std::lock_guard request(requestLock);
    std::lock_guard reply(replyLock);
    ResetLinkState();
    serial->Close();
}

int CPalCmd::OpenUsb() {
    std::lock_guard request(requestLock);
    std::lock_guard reply(replyLock);
    ResetLinkState();
    const int result = usb->Open(DeviceLine);
    if (trace) {
        trace->PortOpened("USB", "", result);
    }
    return result;
}

void CPalCmd::CloseUsb() {
    std::lock_guard request(requestLock);
    std::lock_guard reply(replyLock);
    ResetLinkState();
    usb->Close();
}

// Another port may lead to another device: replies owed on the old link and the identity read
// there no longer count.
void CPalCmd::ResetLinkState() {
    resync.Reset();
    identity = {};
}

void CPalCmd::Unlink() {
    std::lock_guard request(requestLock);
    std::lock_guard reply(replyLock);
    usbSelected = false;
    busyPorts.clear();
    // CloseComPort() takes both locks again, so they must be mutexes that one thread can lock
    // repeatedly. The same holds for SelectUsb().
    CloseComPort();
}

// Makes a channel for trying out a port while `serial` stays as it is: OpenProbe() opens it, and
// AdoptComPort() puts it in the place of `serial`.
std::unique_ptr<CSerial> CPalCmd::NewComChannel() const {
    auto channel = serial->NewChannel();
    channel->SetCancelFlag(cancel);
    return channel;
}

int CPalCmd::OpenProbe(CSerial& channel, int port) {
    std::lock_guard request(requestLock);
    std::lock_guard reply(replyLock);
    const int result = channel.Open(port, DeviceLine);
    // Ports reported as in use are collected here until Unlink() empties the list.
    if (result == EBUSY) {
        busyPorts.push_back(port);
    }
    // A search goes through every port number: only the mapped ones are worth a line.
    if (portPaths.contains(port)) {
        TracePortOpened(port, result);
    }
    return result;
}

void CPalCmd::AdoptComPort(int port, std::unique_ptr<CSerial> channel) {
    std::lock_guard request(requestLock);
    std::lock_guard reply(replyLock);
    ResetLinkState();
    // The channel comes as the caller opened it and is not opened again; the former one is
    // destroyed here.
    serial = std::move(channel);
    portNumber = port;
    usbSelected = false;
}

int CPalCmd::SelectUsb() {
    std::lock_guard request(requestLock);
    std::lock_guard reply(replyLock);
    // The USB channel is selected only once it is open. After a failure requests go to the serial
    // channel.
    const int opened = OpenUsb();
    usbSelected = opened == 0;
    if (opened != 0) {
        CloseUsb();
    }
    return opened;
}

std::string CPalCmd::GetPortName() const {
    return usbSelected ? "USB" : "COM" + std::to_string(portNumber);
}

// requestLock alone is enough to keep AdoptComPort() from replacing `serial` meanwhile, and as it
// is free while a reply is awaited, the caller need not wait for that reply.
bool CPalCmd::LineLost() {
    std::lock_guard request(requestLock);
    return !usbSelected && serial->LineLost();
}

int CPalCmd::GetBaudRate() const {
    return DeviceLine.baudRate;
}

int CPalCmd::GetBlockSize() const {
    return blockSize;
}

std::string CPalCmd::GetDeviceErrorText() const {
    return deviceErrorText;
}

int CPalCmd::ShowDeviceError(int code, int buttons) {
    return ShowDeviceErrorBox(code, deviceErrorText, buttons);
}

void CPalCmd::SetCancelFlag(const CCancelFlag* flag) {
    // Taking both locks means waiting for a running exchange to end. To stop that exchange, set
    // the flag it already has instead of handing in another.
    std::lock_guard request(requestLock);
    std::lock_guard reply(replyLock);
    cancel = flag;
    serial->SetCancelFlag(flag);
    usb->SetCancelFlag(flag);
}

bool CPalCmd::Cancelled() const {
    return cancel != nullptr && cancel->IsSet();
}

CChannel& CPalCmd::SelectedChannel() {
    if (usbSelected) {
        return *usb;
    }
    return *serial;
}

// `build` fills requestBuffer and returns the frame's length; `decode` reads replyBuffer and runs
// only after a valid reply that is no refusal. The locks overlap: requestLock is held from
// building to sending, replyLock from before sending until decoding is done. Another thread can
// thus build its request while this reply is awaited, but waits in Transact() before sending it.
template <typename Build, typename Decode>
int CPalCmd::Exchange(int timeoutSeconds, Build build, Decode decode) {
    std::unique_lock request(requestLock);
    const int length = build();
    // Transact releases requestLock once the frame is on the line and returns holding replyLock.
    request.release();
    const int result = Transact(length, timeoutSeconds);
    // Takes over the lock that Transact() left held, so that it is released on the error return as
    // well.
    std::lock_guard reply(replyLock, std::adopt_lock);
    if (result != 0) {
        return result;
    }
    const int decoded = decode();
    // A decoder can still reject a reply whose checksum was right, for example one that announces
    // a block size of 0. InconsistentReply then puts the link out of step like a failed transfer.
    NoteFailure(decoded);
    return decoded;
}

// Returns the place of the first parameter. The length byte is written as given and not checked
// against the parameters that follow.
std::uint8_t* CPalCmd::Request(std::uint8_t lengthByte, std::uint8_t command) {
    requestBuffer[0] = lengthByte;
    requestBuffer[1] = command;
    return &requestBuffer[2];
}

// Puts the checksum after the parameters and returns the number of bytes to send. This goes by
// `parameterCount`, not by the length byte, which some commands set to a fixed value. Example: a
// ping is 01 0A, its checksum 0B goes to index 2, and the result is 3.
int CPalCmd::Seal(int parameterCount) {
    const int checksumAt = 2 + parameterCount;
    requestBuffer[checksumAt] = FrameChecksum({requestBuffer.data(), static_cast<std::size_t>(checksumAt)});
    return checksumAt + 1;
}

// Example: DeleteSlot(2) gives 02 0B 02 and the checksum 0F, four bytes in all.
int CPalCmd::SimpleRequest(std::uint8_t command, std::initializer_list<std::uint8_t> parameters) {
    const int count = static_cast<int>(parameters.size());
    std::copy(parameters.begin(), parameters.end(), Request(static_cast<std::uint8_t>(1 + count), command));
    return Seal(count);
}

// Must be called with requestLock held and the sealed frame in requestBuffer. Every return leaves
// requestLock released and replyLock held, which Exchange() relies on.
int CPalCmd::Transact(int sendLength, int timeoutSeconds) {
    replyLock.lock();
    // Decoders read fixed positions, so after a short reply they must find zeros and not the
    // remains of the reply before. A three-byte reply to OpenSlotRead(), for one, then shows a
    // block size of 0 and is rejected.
    replyBuffer.fill(0);
    // An old error reply's text must not be shown for a later failure of another kind.
    deviceErrorText[0] = '\0';
    // Kept apart because requestBuffer may hold another thread's request once requestLock is
    // released.
    const std::uint8_t command = requestBuffer[1];
    CChannel& channel = SelectedChannel();
    // A cancel that came before the request leaves the line as it is.
    if (Cancelled()) {
        requestLock.unlock();
        // Nothing was sent, so this return goes past NoteFailure() and no reply is owed.
        return UserAbort;
    }
    if (resync.OutOfStep()) {
        const auto outcome = resync.Resynchronise(channel, blockSize, trace);
        if (outcome != CLinkResync::Outcome::InStep) {
            requestLock.unlock();
            // The request itself has not been sent. A lost link is reported as a timeout and stays
            // out of step, so later requests end here too until a port is opened or closed.
            return outcome == CLinkResync::Outcome::Cancelled ? UserAbort : LinkTimeout;
        }
        // Drops the identity as well: LastIdentity() is empty until ReadIdentity() has run again.
        ResetLinkState();
    }
    // Bytes left from before would otherwise be read as the start of this reply.
    channel.Purge();
    channel.Write(requestBuffer.data(), sendLength);
    if (trace) {
        trace->Sent({requestBuffer.data(), static_cast<std::size_t>(sendLength)});
    }
    requestLock.unlock();
    // Set only after sending and under replyLock, so that NoteFailure() names the request whose
    // reply is missing, also when Exchange() calls it after decoding.
    lastCommand = command;

    int received = 0;
    int result = ReceiveReply(channel, command, timeoutSeconds, received);
    if (result == 0) {
        result = CheckReply(received);
    }
    if (trace) {
        if (received > 0) {
            trace->Received({replyBuffer.data(), static_cast<std::size_t>(received)});
        }
        trace->Result(result);
    }
    NoteFailure(result);
    return result;
}

// After the results listed here the reply may be damaged, incomplete or still on its way. Success
// and the device's own error codes come with a whole reply, so nothing is owed after them.
void CPalCmd::NoteFailure(int result) {
    switch (result) {
    case LinkChecksumError:
    case LinkTimeout:
    case LineBusy:
    case ReceiveError:
    case InconsistentReply:
    case UserAbort:
        resync.ReplyOwed(lastCommand);
        break;
    default:
        break;
    }
}

// Waits for one byte first, works out the frame's length from it, then waits for the rest.
// `received` is kept up to date on failure too, so that the trace shows what did arrive. Example:
// a first byte of 50 makes `expected` 52.
int CPalCmd::ReceiveReply(CChannel& channel, std::uint8_t command, int timeoutSeconds, int& received) {
    auto deadline = WaitClock().Now() + std::chrono::seconds(timeoutSeconds);
    int expected = 1;
    for (;;) {
        // Nothing is there before a wait: the reply cannot have come yet, or the last read took all there
        // was.
        if (!channel.WaitForBytesUntil(expected - received, deadline)) {
            if (Cancelled()) {
                return UserAbort;
            }
            // Silence is a timeout; a reply that broke off after its first bytes is a receive
            // error.
            return received == 0 ? LinkTimeout : ReceiveError;
        }
        int got = 0;
        if (channel.ReadAvailable(&replyBuffer[received], BufferSize - received, got) != 0) {
            return ReceiveError;
        }
        if (got == 0) {
            continue;
        }
        if (received == 0) {
            // The rest of the reply has its own time, counted from its first byte.
            deadline = WaitClock().Now() + std::chrono::seconds(timeoutSeconds);
            // A data reply is blockSize + 4 bytes long, whatever its first byte says.
            expected = command == CmdReadBlock && replyBuffer[0] == DataReplyMark
                           ? blockSize + 4
                           : FrameLength(replyBuffer[0]);
        }
        // All bytes that came are kept, also beyond the expected length: the last one is the checksum.
        received += got;
        // The buffer is full and more is waiting, so this can be no frame of the protocol.
        if (received == BufferSize && channel.BytesWaiting() > 0) {
            return InconsistentReply;
        }
        if (received >= expected) {
            return 0;
        }
    }
}

// Judges a frame in a fixed order: the checksum first, as no other byte counts without it, then
// the error status, then the echo. CheckReply() passes the whole request buffer, so only as many
// bytes are compared as the reply has.
int CPalCmd::FrameResult(std::span<const std::uint8_t> reply, std::span<const std::uint8_t> request) {
    const int received = static_cast<int>(reply.size());
    if (received < 2 ||
        reply[received - 1] != FrameChecksum(reply.first(static_cast<std::size_t>(received - 1)))) {
        return LinkChecksumError;
    }
    if (reply[1] == ErrorStatus) {
        return received > 3 ? reply[3] : 0;
    }
    // A looped-back RS-485 line returns the request itself.
    if (request.size() >= reply.size() && std::equal(reply.begin(), reply.end(), request.begin())) {
        return LineBusy;
    }
    return 0;
}

int CPalCmd::CheckReply(int received) {
    const int result =
        FrameResult(std::span(replyBuffer.data(), static_cast<size_t>(received)), requestBuffer);
    if (result != LinkChecksumError && replyBuffer[1] == ErrorStatus) {
        // The length byte also counts the status and the two bytes before the text. Example: 8
        // gives five characters, at indexes 4 to 8, with the checksum at 9. The longest text has
        // 255 - 3 = 252 characters, and deviceErrorText must hold them and the closing zero.
        const int textLength = std::max(replyBuffer[0] - 3, 0);
        std::memcpy(deviceErrorText, &replyBuffer[4], static_cast<size_t>(textLength));
        deviceErrorText[textLength] = '\0';
    }
    return result;
}

int CPalCmd::Ping() {
    return Exchange(
        1, [this] { return SimpleRequest(CmdPing, {}); }, [] { return 0; });
}

// `rCode`, `mCode` and `family` keep the caller's values where the reply lacks their tags, so they
// need a value before the call.
int CPalCmd::ReadIdentity(std::string& hardware, std::string& firmware, int& rCode, int& mCode, int& family,
                          std::string& description) {
    return Exchange(
        2, [this] { return SimpleRequest(CmdReadIdentity, {}); },
        [&] {
            const std::uint8_t* reply = replyBuffer.data();
            // The payload ends before the checksum, the last byte of the frame.
            const std::uint8_t* end = reply + replyBuffer[0] + 1;
            hardware = Text(reply + 2, 6);
            firmware = Text(reply + 8, 6);
            ReadTagged(reply + 14, end, 'F', family);
            ReadTagged(reply + 18, end, 'M', mCode);
            // Two hexadecimal digits follow the letter: "R1F" gives 31. The size test makes sure
            // that all three characters lie before the checksum.
            if (end - reply > 24 && reply[22] == 'R' && std::isxdigit(reply[23]) != 0 &&
                std::isxdigit(reply[24]) != 0) {
                std::from_chars(reinterpret_cast<const char*>(reply + 23),
                                reinterpret_cast<const char*>(reply + 25), rCode, 16);
            }
            // The description starts after the first blank from byte 22 on. For a shorter payload
            // std::min moves the start back to its end, so the search range is empty and so is the
            // description.
            const std::uint8_t* blank =
                std::find_if(reply + std::min<std::ptrdiff_t>(22, end - reply), end, IsBlank);
            description = blank < end ? Text(blank + 1, static_cast<int>(end - blank - 1)) : std::string();
            identity = {hardware, firmware, description, family};
            return 0;
        });
}

CPalCmd::Identity CPalCmd::LastIdentity() const {
    return identity;
}

int CPalCmd::ReadSlotStatus(std::array<bool, 4>& present, std::array<std::string, 3>& descriptions) {
    return Exchange(
        5, [this] { return SimpleRequest(CmdReadSlotStatus, {}); },
        [&] {
            for (int slot = 0; slot < 4; ++slot) {
                // One bit for each slot, the lowest for slot 0: 0x05 means that slots 0 and 2 are
                // present.
                present[slot] = (replyBuffer[2] >> slot & 1) != 0;
            }
            for (int i = 0; i < 3; ++i) {
                descriptions[i] = Text(&replyBuffer[3 + DescriptionSize * i], DescriptionSize);
            }
            return 0;
        });
}

int CPalCmd::OpenSlotRead(int accessCode, int& imageSize) {
    return Exchange(
        2,
        [&] {
            return SimpleRequest(CmdOpenSlotRead, {static_cast<std::uint8_t>(accessCode >> 8),
                                                   static_cast<std::uint8_t>(accessCode)});
        },
        [&] {
            const int announced = FrameNumber(&replyBuffer[5], 2);
            // With 8188 as the limit, a data reply of blockSize + 4 bytes just fills the buffer. A
            // rejected size leaves blockSize and `imageSize` as they were.
            if (announced == 0 || announced > LargestBlockSize) {
                return InconsistentReply;
            }
            blockSize = announced;
            imageSize = FrameNumber(&replyBuffer[2], 3);
            return 0;
        });
}

// The device answers either with a block of data or with a count and one byte to repeat. `count`
// tells how many bytes of `image` were filled, by which the caller moves the offset on.
// OpenSlotRead() must have set blockSize before.
int CPalCmd::ReadBlock(int slot, std::span<std::uint8_t> image, int offset, int& count) {
    const auto size = static_cast<long long>(image.size());
    if (offset < 0 || offset > LargestNumber || offset > size) {
        return InconsistentReply;
    }
    return Tries(TriesOfBlocks, [&] {
        return Exchange(
            5,
            [&] {
                std::uint8_t* parameters = Request(5, CmdReadBlock);
                parameters[0] = static_cast<std::uint8_t>(slot);
                PutFrameNumber(parameters + 1, static_cast<unsigned int>(offset), 3);
                return Seal(4);
            },
            [&] {
                if (replyBuffer[0] == DataReplyMark) {
                    // A data block is taken whole or not at all, so `image` needs room for a full
                    // block even at its end.
                    if (blockSize < 1 || blockSize > size - offset) {
                        return InconsistentReply;
                    }
                    std::copy_n(&replyBuffer[3], blockSize, image.begin() + offset);
                    count = blockSize;
                    return 0;
                }
                // Example: 00 10 00 followed by FF fills 4096 bytes with 0xFF.
                const int filled = FrameNumber(&replyBuffer[3], 3);
                if (filled == 0 || filled > size - offset) {
                    return InconsistentReply;
                }
                std::fill_n(image.begin() + offset, filled, replyBuffer[6]);
                count = filled;
                return 0;
            });
    });
}

int CPalCmd::OpenSlotWrite(int slot, std::string_view description, int accessCode, int& regionLength,
                           int& regionOffset) {
    return Exchange(
        20,
        [&] {
            std::fill_n(requestBuffer.begin(), 21, 0);
            std::uint8_t* parameters = Request(20, CmdOpenSlotWrite);
            parameters[0] = static_cast<std::uint8_t>(slot);
            PutFrameNumber(parameters + 1, static_cast<unsigned int>(accessCode), 2);
            // The description is padded with blanks to 16 characters, and a longer one is cut off.
            std::fill_n(parameters + 3, DescriptionSize, ' ');
            std::copy_n(description.begin(), std::min<size_t>(description.size(), DescriptionSize),
                        parameters + 3);
            return Seal(19);
        },
        [&] {
            // This value lies in the range of the device's own codes, so NoteFailure() does not
            // put the link out of step for it.
            if (replyBuffer[2] != slot) {
                return 4;
            }
            const int announced = FrameNumber(&replyBuffer[9], 2);
            if (announced == 0 || announced > LargestBlockSize) {
                return InconsistentReply;
            }
            blockSize = announced;
            regionOffset = FrameNumber(&replyBuffer[3], 3);
            regionLength = FrameNumber(&replyBuffer[6], 3);
            return 0;
        });
}

// `offset` counts from the start of `region`. The fill form sends one byte and a count instead of
// data: the byte is the one at `offset`, and the caller must know that it repeats `count` times.
// The data form ignores `count` and sends blockSize bytes, so OpenSlotWrite() must come first and
// a full block must remain.
int CPalCmd::WriteBlock(int slot, std::span<const std::uint8_t> region, bool fill, int count, int offset) {
    const auto size = static_cast<long long>(region.size());
    if (offset < 0 || offset > LargestNumber || offset >= size ||
        (fill ? count < 0 || count > LargestNumber
              : blockSize < 1 || blockSize > LargestWriteBlockSize || blockSize > size - offset)) {
        return InconsistentReply;
    }
    return Tries(TriesOfBlocks, [&] {
        return Exchange(
            5,
            [&] {
                // The data form's length byte is always 0x85, right only for blocks of 128 bytes.
                std::uint8_t* parameters = Request(fill ? 9 : 0x85, CmdWriteBlock);
                parameters[0] = static_cast<std::uint8_t>(slot);
                PutFrameNumber(parameters + 1, static_cast<unsigned int>(offset), 3);
                if (fill) {
                    PutFrameNumber(parameters + 4, static_cast<unsigned int>(count), 3);
                    parameters[7] = region[static_cast<size_t>(offset)];
                    return Seal(8);
                }
                std::copy_n(region.begin() + offset, blockSize, parameters + 4);
                // For a block of 128 bytes these are 132 parameter bytes and a frame of 135.
                return Seal(4 + blockSize);
            },
            [] { return 0; });
    });
}

// Only the low 16 bits of `checksum` are sent, high byte first.
int CPalCmd::CloseSlotWrite(int slot, int checksum) {
    return Exchange(
        30,
        [&] {
            return SimpleRequest(CmdCloseSlotWrite,
                                 {static_cast<std::uint8_t>(slot), static_cast<std::uint8_t>(checksum >> 8),
                                  static_cast<std::uint8_t>(checksum)});
        },
        [] { return 0; });
}

int CPalCmd::DeleteSlot(int slot) {
    return Exchange(
        15, [&] { return SimpleRequest(CmdDeleteSlot, {static_cast<std::uint8_t>(slot)}); },
        [] { return 0; });
}

void CPalCmd::SetLanguageClass(int digit) {
    // Kept as the character that ReadLanguages() compares with an entry's marker: 2 becomes '2'.
    languageClass = '0' + digit;
}

// Both lists are replaced only after a valid reply. `indices` holds the place of each name in the
// device's own list, since places in `names` shift when entries of another class are left out.
int CPalCmd::ReadLanguages(int& current, std::vector<std::string>& names, std::vector<int>& indices) {
    return Exchange(
        5, [this] { return SimpleRequest(CmdReadLanguages, {}); },
        [&] {
            current = replyBuffer[2];
            names.clear();
            indices.clear();
            // Keeps the loop within the payload even if the entry count claims more. Example: two
            // entries give a length byte of 35, so the payload ends at 36, which is just 4 + 2 *
            // 16.
            const int payloadEnd = replyBuffer[0] + 1;
            for (int i = 0; i < replyBuffer[3] && 4 + LanguageEntrySize * (i + 1) <= payloadEnd; ++i) {
                const std::uint8_t* entry = &replyBuffer[4 + LanguageEntrySize * i];
                // Markers up to a blank, and every byte from 0x80 on, belong to every class.
                const int marker = static_cast<std::int8_t>(entry[LanguageEntrySize - 1]);
                if (marker <= ' ' || marker == languageClass) {
                    names.push_back(Text(entry, LanguageEntrySize - 1));
                    indices.push_back(i);
                }
            }
            return 0;
        });
}

int CPalCmd::SetLanguage(int index) {
    return Exchange(
        5, [&] { return SimpleRequest(CmdSetLanguage, {static_cast<std::uint8_t>(index)}); },
        [] { return 0; });
}

int CPalCmd::BeginProgramming(int accessCode) {
    return Exchange(
        5,
        [&] {
            return SimpleRequest(CmdBeginProgramming, {static_cast<std::uint8_t>(accessCode >> 8),
                                                       static_cast<std::uint8_t>(accessCode)});
        },
        [] { return 0; });
}

int CPalCmd::SendProgramBlock(std::span<const std::uint8_t> image, int offset) {
    // Only full blocks are sent, so the caller has to pad an image whose size is no multiple of
    // ProgramBlockSize.
    if (offset < 0 || static_cast<long long>(image.size()) - offset < ProgramBlockSize) {
        return InconsistentReply;
    }
    // The frame carries no offset, so a repeated block looks just like the next one.
    return TriesAfterRefusal(TriesOfBlocks, [&] {
        return Exchange(
            5,
            [&] {
                // The length byte of a program block is always 1.
                std::copy_n(image.begin() + offset, ProgramBlockSize, Request(1, CmdSendProgramBlock));
                return Seal(ProgramBlockSize);
            },
            [] { return 0; });
    });
}

int CPalCmd::EndProgramming() {
    return Exchange(
        5, [this] { return SimpleRequest(CmdEndProgramming, {}); }, [] { return 0; });
}

int CPalCmd::RequestSeed(std::array<std::uint8_t, 3>& seed) {
    return Exchange(
        20, [this] { return SimpleRequest(CmdRequestSeed, {}); },
        [&] {
            std::copy_n(&replyBuffer[2], 3, seed.begin());
            return 0;
        });
}

// Turns the seed from RequestSeed() into the key for SendKey(). Each byte builds on the one
// before, and sums wrap at 256. Example: seed 01 02 03 and code 0x1234 give k0 = 0x98 + 0x03 =
// 0x9B, k1 = 0xC6 + 0x9B = 0x61 and k2 = 0xC7 + 0x12 = 0xD9.
std::array<std::uint8_t, 3> CPalCmd::ComputeKey(const std::array<std::uint8_t, 3>& seed, int accessCode) {
    const auto rotl8 = [](unsigned int x, int n) {
        // The mask keeps the right shift to the low eight bits; the cast cuts off what the left
        // shift pushes beyond them.
        return static_cast<std::uint8_t>(x << n | (x & 0xFF) >> (8 - n));
    };
    const unsigned int hi = static_cast<unsigned int>(accessCode) >> 8 & 0xFF;
    const unsigned int lo = static_cast<unsigned int>(accessCode) & 0xFF;
    const auto k0 = static_cast<std::uint8_t>(rotl8(seed[0] ^ hi, 3) + seed[2]);
    const auto k1 = static_cast<std::uint8_t>(rotl8(seed[1] ^ lo, 5) + k0);
    const auto k2 = static_cast<std::uint8_t>((seed[2] ^ k1 ^ 0xA5) + hi);
    return {k0, k1, k2};
}

// The decoder has nothing to read, as in the other commands without reply data: a refusal has
// already become the result in CheckReply().
int CPalCmd::SendKey(const std::array<std::uint8_t, 3>& key) {
    return Exchange(
        20,
        [&] {
            return SimpleRequest(CmdSendKey, {key[0], key[1], key[2]});
        },
        [] { return 0; });
}

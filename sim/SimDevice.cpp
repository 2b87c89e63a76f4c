/*
 * Plays the device's side of the serial protocol: handle() takes one complete request frame,
 * checks it and passes it to the command's method, which works on the shared CSimState and returns
 * the reply frame. A slot is written by opening it, sending blocks and closing it with a matching
 * sum; writeSlot_ remembers the open slot. Programming starts with beginProgramming and ends in
 * one of two ways: seed and key erase the whole device, or program blocks and endProgramming
 * install a firmware.
 */
#include "sim/SimDevice.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <numeric>

namespace {

// The second byte of a reply frame is one of these two.
constexpr uint8_t StatusOk = 0x00;
constexpr uint8_t StatusError = 0x7F;
// The data reply of a block read always begins with 0x82, whatever the block size.
constexpr uint8_t DataReplyMark = 0x82;
// The data form of a block write always carries 0x85 as its length byte, whatever the block size.
constexpr uint8_t DataWriteMark = 0x85;
// Command, slot, three bytes of offset, three of count and the fill value make nine.
constexpr uint8_t FillWriteLength = 9;

// The length byte that each command's request carries.
int expectedLength(uint8_t command) {
    // The length counts the command and its parameters, but neither itself nor the checksum: a
    // ping carries 1 and is three bytes long.
    switch (command) {
    case CmdReadIdentity:
    case CmdReadSlotStatus:
    case CmdReadLanguages:
    case CmdPing:
    case CmdRequestSeed:
    case CmdSendProgramBlock:
    case CmdEndProgramming:
        return 1;
    case CmdSetLanguage:
    case CmdDeleteSlot:
        return 2;
    case CmdOpenSlotRead:
    case CmdBeginProgramming:
        return 3;
    case CmdCloseSlotWrite:
    case CmdSendKey:
        return 4;
    case CmdReadBlock:
        return 5;
    // The fill form only; handle() accepts the data form's mark besides this length.
    case CmdWriteBlock:
        return FillWriteLength;
    case CmdOpenSlotWrite:
        return 20;
    default:
        return -1;
    }
}

// Numbers travel with the high byte first: 12 34 in hexadecimal reads as 0x1234. The caller makes
// sure that the frame reaches that far.
int read16(const SimBytes& frame, size_t at) {
    return frame[at] << 8 | frame[at + 1];
}
int read24(const SimBytes& frame, size_t at) {
    return frame[at] << 16 | frame[at + 1] << 8 | frame[at + 2];
}

void append16(SimBytes& bytes, int value) {
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    bytes.push_back(static_cast<uint8_t>(value));
}

void append24(SimBytes& bytes, int value) {
    bytes.push_back(static_cast<uint8_t>(value >> 16));
    append16(bytes, value);
}

// Resizing both pads a short text with spaces and cuts a long one, so the field always has exactly
// the given width.
void appendText(SimBytes& bytes, const std::string& text, size_t width) {
    std::string field = text;
    field.resize(width, ' ');
    bytes.insert(bytes.end(), field.begin(), field.end());
}

// Bits pushed out at the top come back at the bottom: 0x81 by 3 gives 0x0C. The count must lie
// within 0 to 8.
uint8_t rotl8(uint8_t value, int count) {
    return static_cast<uint8_t>(value << count | value >> (8 - count));
}

SimBytes fail(uint8_t code, const char* text) {
    return CSimDevice::errorReply(code, text);
}

SimBytes ok() {
    return CSimDevice::reply({});
}

} // namespace

CSimDevice::CSimDevice(CSimState& state) : state_(state) {}

// Tells how many bytes the whole frame has once its first two are known. Two forms do not follow
// the length byte: a program block says 1 but carries ProgramBlockSize bytes, and a data write
// carries a fixed mark. Their additions are the bytes around the block: 3 for length, command and
// checksum, and 7 with slot and offset as well.
size_t CSimDevice::requestLength(uint8_t lengthByte, uint8_t command) const {
    if (command == CmdSendProgramBlock && lengthByte == 1)
        return 3 + ProgramBlockSize;
    if (command == CmdWriteBlock && lengthByte == DataWriteMark)
        return 7 + static_cast<size_t>(state_.blockSize);
    return lengthByte + 2u;
}

// The checksum is the sum of all bytes so far, modulo 256. The empty ok reply is 01 00 and so ends
// in 01.
void CSimDevice::appendChecksum(SimBytes& frame) {
    frame.push_back(static_cast<uint8_t>(std::accumulate(frame.begin(), frame.end(), 0u)));
}

// The length byte counts the status and the payload, so a payload may have at most 254 bytes.
SimBytes CSimDevice::reply(const SimBytes& payload) {
    SimBytes frame{static_cast<uint8_t>(payload.size() + 1), StatusOk};
    frame.insert(frame.end(), payload.begin(), payload.end());
    appendChecksum(frame);
    return frame;
}

SimBytes CSimDevice::errorReply(uint8_t code, const std::string& text) {
    // The length byte also counts status, zero and code: 3 + 252 is 255, the most it can hold.
    std::string shown = text.substr(0, 252);
    SimBytes frame{static_cast<uint8_t>(3 + shown.size()), StatusError, 0x00, code};
    frame.insert(frame.end(), shown.begin(), shown.end());
    appendChecksum(frame);
    return frame;
}

// Each key byte feeds the next, and all sums wrap at 256, so the order of the steps matters. In
// hexadecimal, seed 01 02 03 with access code 1234 gives 9B, then 61, then D9.
std::array<uint8_t, 3> CSimDevice::computeKey(const std::array<uint8_t, 3>& seed, int accessCode) {
    auto hi = static_cast<uint8_t>(accessCode >> 8);
    auto lo = static_cast<uint8_t>(accessCode);
    auto k0 = static_cast<uint8_t>(rotl8(seed[0] ^ hi, 3) + seed[2]);
    auto k1 = static_cast<uint8_t>(rotl8(seed[1] ^ lo, 5) + k0);
    auto k2 = static_cast<uint8_t>((seed[2] ^ k1 ^ 0xA5) + hi);
    return {k0, k1, k2};
}

// Expects a frame of requestLength() bytes, since the command methods index it without looking at
// its size. `changed` becomes true only when a command has altered the state.
SimBytes CSimDevice::handle(const SimBytes& request, bool& changed) {
    changed = false;
    if (request.size() < 2)
        return fail(ErrLength, "lunghezza richiesta errata");
    SimBytes body(request.begin(), request.end() - 1);
    // The checksum is recomputed over all but the last byte and must match before any other byte
    // is given a meaning.
    SimBytes check = body;
    appendChecksum(check);
    if (check.back() != request.back())
        return fail(ErrChecksum, "checksum richiesta errato");
    uint8_t command = request[1];
    int expected = expectedLength(command);
    if (expected < 0)
        return fail(ErrParameter, "comando sconosciuto");
    // A block write has two valid lengths, which writeBlock later uses to tell its two forms
    // apart.
    bool lengthOk = request[0] == expected || (command == CmdWriteBlock && request[0] == DataWriteMark);
    if (!lengthOk)
        return fail(ErrLength, "lunghezza richiesta errata");

    switch (command) {
    case CmdReadIdentity:
        return readIdentity();
    case CmdReadSlotStatus:
        return readSlotStatus();
    case CmdOpenSlotRead:
        return openSlotRead(request);
    case CmdReadBlock:
        return readBlock(request);
    case CmdOpenSlotWrite:
        return openSlotWrite(request, changed);
    case CmdWriteBlock:
        return writeBlock(request, changed);
    case CmdCloseSlotWrite:
        return closeSlotWrite(request, changed);
    case CmdReadLanguages:
        return readLanguages();
    case CmdSetLanguage:
        return setLanguage(request, changed);
    case CmdPing:
        return ok();
    case CmdDeleteSlot:
        return deleteSlot(request, changed);
    case CmdRequestSeed:
        return requestSeed();
    case CmdSendKey:
        return sendKey(request, changed);
    case CmdBeginProgramming:
        return beginProgramming(request);
    case CmdSendProgramBlock:
        return sendProgramBlock(request);
    // Unknown commands were refused above, so only CmdEndProgramming arrives here.
    default:
        return endProgramming(changed);
    }
}

// Slots count from 1 and the vectors from 0. Erased memory reads as 0xFF, and the description
// becomes blanks. Callers that set a new description must do so after this call.
void CSimDevice::eraseSlot(int slot) {
    state_.slotImage[slot - 1].assign(state_.imageSize, 0xFF);
    state_.present[slot - 1] = false;
    state_.slotDescription[slot - 1].assign(CSimState::DescriptionLength, ' ');
    state_.markSlotChanged(slot);
    state_.markChanged();
}

bool CSimDevice::accessCodeMatches(const SimBytes& request) const {
    return read16(request, 2) == state_.accessCode;
}

SimBytes CSimDevice::readIdentity() const {
    char fixed[32];
    // Numbers are padded to three digits: family 13 and mCode 5 give F013M005R.
    std::snprintf(fixed, sizeof fixed, "F%03dM%03dR", state_.family, state_.mCode);
    std::string text = state_.hardware + state_.firmware + fixed + state_.rCode + " " + state_.description;
    SimBytes payload(text.begin(), text.end());
    // The text ends with a zero byte, so that a reader never takes the checksum for a character.
    payload.push_back(0);
    return reply(payload);
}

SimBytes CSimDevice::readSlotStatus() const {
    // Bit 0 stands for slot 1, so slots 1 and 3 give 0x05. Descriptions follow from slot 2 on,
    // with blanks for an absent slot, which keeps each one at a fixed place.
    uint8_t presence = 0;
    for (int slot = 1; slot <= CSimState::SlotCount; ++slot)
        if (state_.present[slot - 1])
            presence |= static_cast<uint8_t>(1 << (slot - 1));
    SimBytes payload{presence};
    for (int slot = 2; slot <= CSimState::SlotCount; ++slot)
        appendText(payload, state_.present[slot - 1] ? state_.slotDescription[slot - 1] : "",
                   CSimState::DescriptionLength);
    return reply(payload);
}

SimBytes CSimDevice::openSlotRead(const SimBytes& request) const {
    if (!accessCodeMatches(request))
        return fail(ErrParameter, "codice di accesso errato");
    // The reader learns here the image size and the block size that readBlock's offsets must be a
    // multiple of.
    SimBytes payload;
    append24(payload, state_.imageSize);
    append16(payload, state_.blockSize);
    return reply(payload);
}

// Answers in one of two forms: a run of equal bytes as a count and a value, or one block of data.
// The offset counts from the start of the image, whose size has to be a multiple of the block size
// for the last block to be complete.
SimBytes CSimDevice::readBlock(const SimBytes& request) const {
    int slot = request[2];
    int offset = read24(request, 3);
    if (slot < 1 || slot > CSimState::SlotCount)
        return fail(ErrParameter, "slot non valido");
    if (offset >= state_.imageSize || offset % state_.blockSize != 0)
        return fail(ErrAddress, "indirizzo fuori immagine");
    const SimBytes& image = state_.slotImage[slot - 1];
    auto from = image.begin() + offset;
    auto run = std::find_if(from, image.end(), [&](uint8_t b) { return b != *from; }) - from;
    if (run >= state_.blockSize) {
        SimBytes payload{static_cast<uint8_t>(slot)};
        // The run is cut to whole blocks so that the next offset stays aligned: with blocks of
        // 128, a run of 300 is reported as 256.
        append24(payload, static_cast<int>(run / state_.blockSize * state_.blockSize));
        payload.push_back(*from);
        return reply(payload);
    }
    // Built by hand because reply() would put the true length in the first byte, where the reader
    // expects the mark.
    SimBytes frame{DataReplyMark, StatusOk, static_cast<uint8_t>(slot)};
    frame.insert(frame.end(), from, from + state_.blockSize);
    appendChecksum(frame);
    return frame;
}

SimBytes CSimDevice::openSlotWrite(const SimBytes& request, bool& changed) {
    int slot = request[2];
    if (read16(request, 3) != state_.accessCode)
        return fail(ErrParameter, "codice di accesso errato");
    if (slot < 1 || slot > CSimState::SlotCount)
        return fail(ErrParameter, "slot non valido");
    // Opening erases the slot: it holds no image until the close has verified a new one.
    eraseSlot(slot);
    // Must follow the erase, which blanks the description.
    state_.slotDescription[slot - 1].assign(request.begin() + 5,
                                            request.begin() + 5 + CSimState::DescriptionLength);
    changed = true;
    // One slot is open at a time: opening another moves the permission to write, and the earlier
    // one stays without a valid image.
    writeSlot_ = slot;
    SimBytes payload{static_cast<uint8_t>(slot)};
    append24(payload, state_.regionOffset);
    append24(payload, state_.effectiveRegionLength());
    append16(payload, state_.blockSize);
    return reply(payload);
}

// Takes a block of data or a fill, for the open slot only. Offsets count from the start of the
// writable region, unlike those of readBlock.
SimBytes CSimDevice::writeBlock(const SimBytes& request, bool& changed) {
    int slot = request[2];
    int offset = read24(request, 3);
    if (writeSlot_ == 0 || slot != writeSlot_)
        return fail(ErrParameter, "slot non aperto in scrittura");
    bool fillForm = request[0] == FillWriteLength;
    int count = fillForm ? read24(request, 6) : state_.blockSize;
    // The offset must be aligned in both forms, but a fill's count need not be. A count of zero is
    // refused.
    if (count <= 0 || offset % state_.blockSize != 0 || offset + count > state_.effectiveRegionLength())
        return fail(ErrAddress, "indirizzo fuori regione");
    // With a region at 0x4000, offset 0x100 lands at 0x4100 of the image.
    auto to = state_.slotImage[slot - 1].begin() + state_.regionOffset + offset;
    if (fillForm)
        std::fill(to, to + count, request[9]);
    else
        std::copy(request.begin() + 6, request.begin() + 6 + count, to);
    state_.markSlotChanged(slot);
    changed = true;
    return ok();
}

SimBytes CSimDevice::closeSlotWrite(const SimBytes& request, bool& changed) {
    int slot = request[2];
    if (writeSlot_ == 0 || slot != writeSlot_)
        return fail(ErrParameter, "slot non aperto in scrittura");
    // Closed before the sum is compared, so after a mismatch the slot has to be opened, and
    // thereby erased, again.
    writeSlot_ = 0;
    auto from = state_.slotImage[slot - 1].begin() + state_.regionOffset;
    // Covers the whole region, including bytes never written, which still count as 0xFF. Only the
    // low 16 bits are compared: 512 erased bytes sum to 0x1FE00 and match 0xFE00.
    unsigned sum = std::accumulate(from, from + state_.effectiveRegionLength(), 0u);
    if ((sum & 0xFFFF) != static_cast<unsigned>(read16(request, 3)))
        return fail(ErrFlashChecksum, "checksum Data Flash errato");
    state_.present[slot - 1] = true;
    state_.markChanged();
    changed = true;
    return ok();
}

SimBytes CSimDevice::readLanguages() const {
    // Each language takes 16 bytes after these two, so the one-byte length has room for 15
    // languages.
    SimBytes payload{static_cast<uint8_t>(state_.currentLanguage),
                     static_cast<uint8_t>(state_.languages.size())};
    for (const auto& language : state_.languages) {
        appendText(payload, language.name, 15);
        payload.push_back(language.marker);
    }
    return reply(payload);
}

SimBytes CSimDevice::setLanguage(const SimBytes& request, bool& changed) {
    // Languages count from 0, so the number of languages is itself already out of range.
    if (request[2] >= state_.languages.size())
        return fail(ErrLanguage, "codice lingua non valido");
    state_.currentLanguage = request[2];
    state_.markChanged();
    changed = true;
    return ok();
}

SimBytes CSimDevice::deleteSlot(const SimBytes& request, bool& changed) {
    int slot = request[2];
    // The original goes only with the erase of the whole device.
    if (slot < 2 || slot > CSimState::SlotCount)
        return fail(ErrParameter, "slot non cancellabile");
    // Deleting the slot being written also ends the writing; later blocks are refused until it is
    // opened again.
    if (writeSlot_ == slot)
        writeSlot_ = 0;
    eraseSlot(slot);
    changed = true;
    return ok();
}

// Needs a started programming session. Each call replaces the seed, so a key computed from an
// earlier one no longer fits.
SimBytes CSimDevice::requestSeed() {
    if (!programming_)
        return fail(ErrSeedKey, "programmazione non avviata");
    if (state_.seed.empty()) {
        for (auto& byte : seed_)
            byte = static_cast<uint8_t>(random_());
    } else {
        // A fixed seed is read as pairs of hexadecimal digits: 0A1B2C gives 0A, 1B and 2C. It must
        // have six digits, or substr or stoi throws.
        for (size_t i = 0; i < seed_.size(); ++i)
            seed_[i] = static_cast<uint8_t>(std::stoi(state_.seed.substr(2 * i, 2), nullptr, 16));
    }
    seedPending_ = true;
    return reply({seed_[0], seed_[1], seed_[2]});
}

SimBytes CSimDevice::sendKey(const SimBytes& request, bool& changed) {
    bool pending = seedPending_;
    // Cleared before any check, so a seed serves for one attempt; after a wrong key a new one must
    // be requested.
    seedPending_ = false;
    if (!programming_ || !pending)
        return fail(ErrSeedKey, "seed non richiesto");
    if (computeKey(seed_, state_.accessCode) != std::array<uint8_t, 3>{request[2], request[3], request[4]})
        return fail(ErrSeedKey, "chiave errata");
    // The right key ends the session and erases every slot, the first included, which deleteSlot
    // refuses to do.
    programming_ = false;
    writeSlot_ = 0;
    for (int slot = 1; slot <= CSimState::SlotCount; ++slot)
        eraseSlot(slot);
    state_.family = 0;
    changed = true;
    return ok();
}

SimBytes CSimDevice::beginProgramming(const SimBytes& request) {
    if (!accessCodeMatches(request))
        return fail(ErrParameter, "codice di accesso errato");
    // Starting again drops a pending seed and the blocks received so far, so a broken-off transfer
    // leaves nothing in the next one.
    programming_ = true;
    seedPending_ = false;
    firmware_.clear();
    return ok();
}

SimBytes CSimDevice::sendProgramBlock(const SimBytes& request) {
    if (!programming_)
        return fail(ErrParameter, "programmazione non avviata");
    // Only the bytes between command and checksum are kept. Blocks carry no number, so they must
    // arrive in order.
    firmware_.insert(firmware_.end(), request.begin() + 2, request.end() - 1);
    return ok();
}

SimBytes CSimDevice::endProgramming(bool& changed) {
    if (!programming_)
        return fail(ErrParameter, "programmazione non avviata");
    // The session ends even when no block was received, and a new attempt starts with
    // beginProgramming.
    programming_ = false;
    if (firmware_.empty())
        return fail(ErrFlashWrite, "nessun firmware ricevuto");
    // Tests the size first, so a firmware too short for the name simply does not match.
    auto digits = [&](size_t from, size_t count) {
        return firmware_.size() >= from + count &&
               std::all_of(firmware_.begin() + from, firmware_.begin() + from + count,
                           [](uint8_t c) { return std::isdigit(c) != 0; });
    };
    // A firmware built for a family begins with its file name, "F" and the family in three digits, and
    // then, as in F013_210, the version in hundredths.
    if (firmware_[0] == 'F' && digits(1, 3)) {
        // The digits 0, 1 and 3 give family 13. A firmware without such a name leaves the family
        // as it was.
        state_.family = (firmware_[1] - '0') * 100 + (firmware_[2] - '0') * 10 + (firmware_[3] - '0');
        // For F013_210 the first two characters of the old version text stay and 2.10 follows
        // them. Without three digits there, the family changes but the version text does not.
        if (digits(5, 3))
            state_.firmware = state_.firmware.substr(0, 2) + static_cast<char>(firmware_[5]) + '.' +
                              static_cast<char>(firmware_[6]) + static_cast<char>(firmware_[7]);
    }
    state_.lastFirmware = firmware_;
    state_.markFirmwareChanged();
    state_.markChanged();
    changed = true;
    return ok();
}

#pragma once

#include "sim/SimState.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Request command bytes as the device knows them.
enum SimCommand : uint8_t {
    CmdReadIdentity = 0x01,
    CmdReadSlotStatus = 0x02,
    CmdOpenSlotRead = 0x03,
    CmdReadBlock = 0x04,
    CmdOpenSlotWrite = 0x05,
    CmdWriteBlock = 0x06,
    CmdCloseSlotWrite = 0x07,
    CmdReadLanguages = 0x08,
    CmdSetLanguage = 0x09,
    CmdPing = 0x0A,
    CmdDeleteSlot = 0x0B,
    CmdRequestSeed = 0x31,
    CmdSendKey = 0x32,
    CmdBeginProgramming = 0x80,
    CmdSendProgramBlock = 0x81,
    CmdEndProgramming = 0x82,
};

// The device's error codes that it raises itself.
enum SimError : uint8_t {
    ErrChecksum = 2,
    ErrLength = 3,
    ErrParameter = 4,
    ErrFlashWrite = 6,
    ErrAddress = 8,
    ErrFlashChecksum = 10,
    ErrLanguage = 13,
    ErrSeedKey = 14,
};

using SimBytes = std::vector<uint8_t>;

// The firmware of the simulated device: takes one request frame, changes the state, gives the reply frame.
class CSimDevice {
public:
    static constexpr size_t ProgramBlockSize = 1024;

    explicit CSimDevice(CSimState& state);

    // Total length of a request frame from its first two bytes (the length byte and the command).
    size_t requestLength(uint8_t lengthByte, uint8_t command) const;
    // Carries out one complete request frame and gives the reply. `changed` is set when the state changed.
    SimBytes handle(const SimBytes& request, bool& changed);

    static SimBytes reply(const SimBytes& payload);
    static SimBytes errorReply(uint8_t code, const std::string& text);
    static void appendChecksum(SimBytes& frame);
    static std::array<uint8_t, 3> computeKey(const std::array<uint8_t, 3>& seed, int accessCode);

private:
    SimBytes readIdentity() const;
    SimBytes readSlotStatus() const;
    SimBytes openSlotRead(const SimBytes& request) const;
    SimBytes readBlock(const SimBytes& request) const;
    SimBytes openSlotWrite(const SimBytes& request, bool& changed);
    SimBytes writeBlock(const SimBytes& request, bool& changed);
    SimBytes closeSlotWrite(const SimBytes& request, bool& changed);
    SimBytes readLanguages() const;
    SimBytes setLanguage(const SimBytes& request, bool& changed);
    SimBytes deleteSlot(const SimBytes& request, bool& changed);
    SimBytes requestSeed();
    SimBytes sendKey(const SimBytes& request, bool& changed);
    SimBytes beginProgramming(const SimBytes& request);
    SimBytes sendProgramBlock(const SimBytes& request);
    SimBytes endProgramming(bool& changed);

    bool accessCodeMatches(const SimBytes& request) const;
    // Erased Data Flash, no image, a blank description.
    void eraseSlot(int slot);

    CSimState& state_;
    int writeSlot_ = 0; // the slot opened for writing, 0 when none
    bool programming_ = false;
    SimBytes firmware_;
    bool seedPending_ = false;
    std::array<uint8_t, 3> seed_{};
    std::mt19937 random_{std::random_device{}()};
};

#pragma once

#include "device/WorkHooks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class CPalCmd;

// The three commands of a firmware transfer: CPalCmd's in the program, a fake in tests.
class IFirmwareDevice {
public:
    virtual ~IFirmwareDevice() = default;
    virtual int BeginProgramming(int accessCode) = 0;
    // Sends the 1024 bytes of `image` from `offset`.
    virtual int SendProgramBlock(std::span<const std::uint8_t> image, int offset) = 0;
    virtual int EndProgramming() = 0;
};

// Programs a firmware image into the device: BeginProgramming, the image block after block, EndProgramming,
// with the pauses the device needs between them. Shared by the firmware dialog and trvctl. The computer does
// not go to sleep meanwhile.
class CFirmwareProgrammer {
public:
    // Result of Program() for an image that is not a whole, non-zero number of blocks: nothing was sent.
    static constexpr int ImageRefused = -1;

    explicit CFirmwareProgrammer(CPalCmd& cmd);
    explicit CFirmwareProgrammer(IFirmwareDevice& device);
    ~CFirmwareProgrammer();
    CFirmwareProgrammer(const CFirmwareProgrammer&) = delete;
    CFirmwareProgrammer& operator=(const CFirmwareProgrammer&) = delete;

    // Progress: blocks sent of all blocks, after each block.
    WorkHooks Hooks;
    // Waits the given milliseconds; sleeps on the wait clock unless replaced.
    std::function<void(int milliseconds)> Wait;
    // Tested before each block: a request ends the transfer with UserAbort (263). Program() clears it once
    // the device has accepted BeginProgramming.
    bool AbortRequested = false;

    // 0, or the result code of the first command that failed. EndProgramming follows when every block went
    // through, or when the very first block failed (the device has not begun to overwrite its firmware);
    // after a failure at a later block the device is left as the transfer left it.
    int Program(std::span<const std::uint8_t> image, int accessCode);

private:
    int ProgramBlocks(std::span<const std::uint8_t> image, int accessCode);

    // The link whose journal records the transfer; none for a device of a test.
    const CPalCmd* cmd = nullptr;
    std::unique_ptr<IFirmwareDevice> ownAdapter;
    IFirmwareDevice& device;
};

/*
 * Carries out a firmware transfer as a start command, a run of blocks and an end command, with
 * pauses between them. Program records the transfer in the journal when it works on a CPalCmd, and
 * goes straight to ProgramBlocks when it was given another device. The loop is the same for both,
 * and so are the effects of Wait, Hooks and AbortRequested.
 */
#include "firmware/FirmwareProgrammer.h"

#include "device/JournalOperation.h"
#include "device/PalCommand.h"
#include "device/SleepBlock.h"
#include "device/WaitClock.h"
#include "firmware/FirmwareFiles.h"

namespace {

// Pauses of the device between the commands of a transfer, in milliseconds.
constexpr int AfterBegin = 100;
constexpr int BetweenBlocks = 50;
constexpr int BeforeEnd = 1000;

class CPalCmdFirmwareDevice : public IFirmwareDevice {
public:
    explicit CPalCmdFirmwareDevice(CPalCmd& cmd) : cmd(cmd) {}
    int BeginProgramming(int accessCode) override { return cmd.BeginProgramming(accessCode); }
    int SendProgramBlock(std::span<const std::uint8_t> image, int offset) override {
        return cmd.SendProgramBlock(image, offset);
    }
    int EndProgramming() override { return cmd.EndProgramming(); }

private:
    CPalCmd& cmd;
};

} // namespace

// The reference to the device binds to the adapter, so ownAdapter must stay declared before device
// in the class: members are initialized in that order.
CFirmwareProgrammer::CFirmwareProgrammer(CPalCmd& palCmd)
    : Wait(SleepOnClock), cmd(&palCmd), ownAdapter(std::make_unique<CPalCmdFirmwareDevice>(palCmd)),
      device(*ownAdapter) {}

CFirmwareProgrammer::CFirmwareProgrammer(IFirmwareDevice& device) : Wait(SleepOnClock), device(device) {}

CFirmwareProgrammer::~CFirmwareProgrammer() = default;

int CFirmwareProgrammer::Program(std::span<const std::uint8_t> image, int accessCode) {
    if (cmd == nullptr)
        return ProgramBlocks(image, accessCode);
    // Firmware for an uncoded device codes it for a family.
    CJournalOperation journal(*cmd, cmd->LastIdentity().family == 0 ? JournalOperations::Coding
                                                                    : JournalOperations::Firmware);
    journal.SetData(image);
    return journal.Finish(ProgramBlocks(image, accessCode));
}

int CFirmwareProgrammer::ProgramBlocks(std::span<const std::uint8_t> image, int accessCode) {
    const auto blocks = static_cast<int>(FirmwareBlockCount(image.size()));
    if (blocks == 0)
        return ImageRefused;
    // Lives until the function returns, so it covers the pauses and the end command as well.
    const CSleepBlock awake;

    int result = device.BeginProgramming(accessCode);
    if (result != 0)
        return result;
    Wait(AfterBegin);
    // A request left over from an earlier transfer must not end this one.
    AbortRequested = false;

    int block = 0;
    for (; block < blocks; ++block) {
        // An abort takes the place of the block's result, so it leaves the loop by the same path
        // as a failed command.
        result = AbortRequested ? CPalCmd::UserAbort
                                : device.SendProgramBlock(image, block * static_cast<int>(FirmwareBlockSize));
        Hooks.Done(block + 1, blocks);
        if (result != 0)
            break;
        Wait(BetweenBlocks);
    }

    // block holds the index at which the loop stopped. A failure or an abort at index 0 still gets
    // the end command; one at index 3 does not.
    if (result == 0 || block == 0) {
        Wait(BeforeEnd);
        const int endResult = device.EndProgramming();
        // The first failure is the one reported; the end command's result counts only when the
        // blocks went through.
        if (result == 0)
            result = endResult;
    }
    return result;
}

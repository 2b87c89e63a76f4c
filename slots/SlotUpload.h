#pragma once

#include "base/StringTable.h"
#include "slots/SlotTransfer.h"
#include "slots/UploadPlan.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

class CPalCmd;

// Writes the region of an image that the device asks for into a slot: the check that the image is as long as
// the device's slot images, OpenSlotWrite, the check that the image holds the region in whole blocks, the
// blocks, and CloseSlotWrite with the region's checksum. Shared by the main window and trvctl. The computer
// does not go to sleep meanwhile.
class CSlotUpload {
public:
    // Result of Write() when the image is shorter than a slot image or does not hold the region that the
    // device names: RefusalId() gives the message, SlotTouched() whether the slot was opened before; no block
    // was sent.
    static constexpr int RegionRefused = -1;

    explicit CSlotUpload(CPalCmd& cmd);

    // The stages, in the order they begin: the device erases the slot and names the region it wants, the
    // blocks of the region, the device checks the region's checksum.
    static constexpr int OpeningText = IdErasingFlash;
    static constexpr int SendingText = IdProgramming;
    static constexpr int ClosingText = IdVerifying;
    WorkHooks Hooks;
    // The file the image came from, for the journal.
    std::filesystem::path SourceFile;

    // 0, RegionRefused, or the result code of the first command that failed (263 after a cancel). After a
    // failure in the blocks no CloseSlotWrite is sent.
    int Write(int slot, const DescriptionField& description, int accessCode,
              std::span<const std::uint8_t> image);

    int RefusalId() const { return refusalId; }
    // Whether the slot may have been erased: the device received the request to open it, unless it refused
    // that request.
    bool SlotTouched() const { return slotTouched; }
    // The region that the device named, a copy taken from the image when it fitted.
    int RegionOffset() const { return regionOffset; }
    const std::vector<std::uint8_t>& Region() const { return region; }

private:
    int WriteSteps(int slot, const DescriptionField& description, int accessCode,
                   std::span<const std::uint8_t> image);

    CPalCmd& cmd;
    bool slotTouched = false;
    int refusalId = 0;
    int regionOffset = 0;
    std::vector<std::uint8_t> region;
};

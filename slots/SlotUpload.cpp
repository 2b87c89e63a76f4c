#include "slots/SlotUpload.h"

#include "device/PalCommand.h"
#include "device/SleepBlock.h"

CSlotUpload::CSlotUpload(CPalCmd& cmd) : cmd(cmd) {}

int CSlotUpload::Write(int slot, const DescriptionField& description, int accessCode,
                       std::span<const std::uint8_t> image) {
    const CSleepBlock awake;
    refusalId = 0;
    regionOffset = 0;
    region.clear();
    Hooks.Stage(OpeningText);
    int regionLength = 0;
    int result = cmd.OpenSlotWrite(slot, std::string_view(description.data(), description.size()), accessCode,
                                   regionLength, regionOffset);
    // A cancel or a lost reply says nothing of the erase: it may have begun, or be over.
    slotTouched = result == 0 || result > 255;
    if (result != 0) {
        return result;
    }
    const int blockSize = cmd.GetBlockSize();
    refusalId = CheckUploadRegion(image.size(), regionOffset, regionLength, blockSize);
    if (refusalId != 0) {
        return RegionRefused;
    }
    // The region travels from a copy of its own, so nothing that the caller does between blocks changes it.
    const auto wanted =
        image.subspan(static_cast<std::size_t>(regionOffset), static_cast<std::size_t>(regionLength));
    region.assign(wanted.begin(), wanted.end());
    const std::uint16_t checksum = RegionChecksum(region);

    Hooks.Stage(SendingText);
    result = UploadRegion(cmd, slot, region, blockSize, Hooks);
    if (result != 0) {
        return result;
    }
    Hooks.Stage(ClosingText);
    return cmd.CloseSlotWrite(slot, checksum);
}

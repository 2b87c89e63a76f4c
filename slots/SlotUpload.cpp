#include "slots/SlotUpload.h"

#include "base/StringTable.h"
#include "device/JournalOperation.h"
#include "device/PalCommand.h"
#include "device/SleepBlock.h"
#include "slots/DeviceText.h"

CSlotUpload::CSlotUpload(CPalCmd& cmd) : cmd(cmd) {}

int CSlotUpload::Write(int slot, const DescriptionField& description, int accessCode,
                       std::span<const std::uint8_t> image) {
    CJournalOperation journal(cmd, JournalOperations::Upload, slot);
    journal.SetFile(SourceFile, image);
    if (slot != 1)
        journal.Entry.text = TrimBlanks(Utf8FromLatin1(std::string(description.data(), description.size())));
    const int result = WriteSteps(slot, description, accessCode, image);
    if (!region.empty()) {
        journal.SetData(region);
        journal.Entry.regionOffset = regionOffset;
        journal.Entry.regionLength = static_cast<std::int64_t>(region.size());
    }
    if (result == RegionRefused)
        journal.Entry.message = LoadStr(refusalId);
    return journal.Finish(result);
}

int CSlotUpload::WriteSteps(int slot, const DescriptionField& description, int accessCode,
                            std::span<const std::uint8_t> image) {
    const CSleepBlock awake;
    refusalId = 0;
    slotTouched = false;
    regionOffset = 0;
    region.clear();
    Hooks.Stage(OpeningText);
    // Opening the slot for writing erases it, so a file that cannot be a slot image is refused before: the
    // region that the device names lies inside its slot image, whose size a read opening tells harmlessly.
    int imageSize = 0;
    int result = cmd.OpenSlotRead(accessCode, imageSize);
    if (result != 0) {
        return result;
    }
    refusalId = CheckImageLength(image.size(), imageSize);
    if (refusalId != 0) {
        return RegionRefused;
    }
    int regionLength = 0;
    result = cmd.OpenSlotWrite(slot, std::string_view(description.data(), description.size()), accessCode,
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

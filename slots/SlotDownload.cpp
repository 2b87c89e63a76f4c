#include "slots/SlotDownload.h"

#include "device/PalCommand.h"
#include "device/SleepBlock.h"
#include "settings/DurableFile.h"

#include <new>

CSlotDownload::CSlotDownload(CPalCmd& cmd) : cmd(cmd) {}

int CSlotDownload::Read(int slot, int accessCode) {
    const CSleepBlock awake;
    image.clear();
    int imageSize = 0;
    int result = cmd.OpenSlotRead(accessCode, imageSize);
    if (result != 0) {
        return result;
    }
    try {
        image.resize(static_cast<std::size_t>(imageSize));
    } catch (const std::bad_alloc&) {
        return OutOfMemory;
    }
    Hooks.Stage(ReadingText);
    result = DownloadSlot(cmd, slot, image, Hooks);
    if (result != 0) {
        image.clear();
    }
    return result;
}

std::string CSlotDownload::Save(const std::filesystem::path& file) const {
    return WriteThroughTemp(file, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()),
                            true);
}

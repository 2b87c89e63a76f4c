/*
 * Holds a slot's image between reading it from the device and writing it to a file. A good Read()
 * leaves its journal entry open, and the following Save() completes it with the file; a failed
 * Read() finishes the entry itself.
 */
#include "slots/SlotDownload.h"

#include "device/PalCommand.h"
#include "device/SleepBlock.h"
#include "settings/DurableFile.h"
#include "slots/ImageFile.h"

#include <new>

CSlotDownload::CSlotDownload(CPalCmd& cmd) : cmd(cmd) {}

int CSlotDownload::Read(int slot, int accessCode) {
    const CSleepBlock awake;
    image.clear();
    journal = std::make_unique<CJournalOperation>(cmd, JournalOperations::Download, slot);
    int imageSize = 0;
    int result = cmd.OpenSlotRead(accessCode, imageSize);
    if (result == 0) {
        try {
            image.resize(static_cast<std::size_t>(imageSize));
        } catch (const std::bad_alloc&) {
            // Turned into a result, so that the failure takes the same cleanup path as a failed
            // command.
            result = OutOfMemory;
        }
    }
    if (result == 0) {
        Hooks.Stage(ReadingText);
        result = DownloadSlot(cmd, slot, image, Hooks);
    }
    if (result != 0) {
        image.clear();
        journal->Finish(result);
        journal.reset();
        return result;
    }
    journal->SetData(image);
    return result;
}

std::string CSlotDownload::Save(const std::filesystem::path& file) {
    const std::string error = WriteThroughTemp(
        file, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()), true);
    // The first Save() releases the entry, so a further one only writes the file.
    if (journal) {
        std::vector<std::uint8_t> written;
        // If the write failed, nothing is read back and the entry gets the write's message.
        journal->Entry.message = error.empty() ? LoadImageFile(file.string(), written) : error;
        journal->SetFile(file, written);
        journal.reset();
    }
    return error;
}

#pragma once

#include "base/StringTable.h"
#include "device/JournalOperation.h"
#include "slots/SlotTransfer.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CPalCmd;

// Reads one slot of the device into memory and writes it to a file: OpenSlotRead, a buffer of the image size
// that the device names, the blocks, then the write through a temporary file. Shared by the main window and
// trvctl; the file is named after the read, since the window asks for it only then. The computer does not go
// to sleep during the read.
class CSlotDownload {
public:
    // Result of Read() when no buffer of the image size can be had: no block was read.
    static constexpr int OutOfMemory = -1;

    explicit CSlotDownload(CPalCmd& cmd);

    // The stage ReadingText begins once the slot is open and the buffer made, before the first block.
    static constexpr int ReadingText = IdReading;
    WorkHooks Hooks;

    // 0, OutOfMemory, or the result code of the first command that failed (263 after a cancel). On success
    // Image() holds the slot's bytes; after a failure it is empty.
    int Read(int slot, int accessCode);
    const std::vector<std::uint8_t>& Image() const { return image; }

    // Writes Image() to `file`, replacing it, only when complete. Returns the message for the user, which
    // names the file, or the empty text on success. The journal's entry of the read names the file and the
    // hash of what the file holds when read back.
    std::string Save(const std::filesystem::path& file);

private:
    CPalCmd& cmd;
    std::vector<std::uint8_t> image;
    // The entry of a good read, written once the file is saved, or when no file is.
    std::unique_ptr<CJournalOperation> journal;
};

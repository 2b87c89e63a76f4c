#pragma once

#include "settings/JournalEntry.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

class CPalCmd;

// One operation on the device as the workshop journal keeps it. Made as the operation begins, with the link's
// port and the device's identity; the flow adds what it knows (slot, file, bytes) and Finish() writes the
// entry with the result. An operation never waits on, nor fails through, the journal.
class CJournalOperation {
public:
    CJournalOperation(const CPalCmd& cmd, const char* operation, int slot = 0);
    // One left unfinished, by an early return or an exception, is written as it stands.
    ~CJournalOperation();
    CJournalOperation(const CJournalOperation&) = delete;
    CJournalOperation& operator=(const CJournalOperation&) = delete;

    JournalEntry Entry;

    // The file of the operation: its name, size and SHA-256.
    void SetFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
    // The bytes read from the device or sent to it.
    void SetData(std::span<const std::uint8_t> bytes);

    // Writes the entry with `result` (and its message) and gives `result` back.
    int Finish(int result);

private:
    void TakeIdentity();

    const CPalCmd& cmd;
    std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
    bool finished = false;
};

// The port of the link and the identity of the device it read last, as the journal keeps them.
JournalEntry JournalDevice(const CPalCmd& cmd);

// Runs one exchange as an operation of its own: `return JournaledExchange(cmd, JournalOperations::Delete, 2,
// [&] { return cmd.DeleteSlot(2); });`
int JournaledExchange(const CPalCmd& cmd, const char* operation, int slot,
                      const std::function<int()>& exchange);

#pragma once

#include "settings/JournalEntry.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// One year file of the journal as it was read.
struct JournalFileText {
    std::filesystem::path file;
    // Not cleared before the read fills it: a journal of years is tens of megabytes.
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;

    std::string_view Text() const { return {bytes.get(), size}; }
};

// The lines of a journal file after its header, without their ends. A last line without its end is a
// writer's that died: not an entry, and not damage.
std::vector<std::string_view> JournalEntryLines(std::string_view text);

// What the user is told of a file of which `count` lines cannot be read.
std::string JournalUnreadableText(const std::filesystem::path& file, std::size_t count);

// The workshop journal: one entry per operation on a device, from the window and from trvctl. One file per
// year ("2026.jsonl") of one JSON object per line after a header line, only ever appended to under a lock, so
// that the window and trvctl write at once without loss and a writer killed halfway loses at most its own
// line, which the next writer cuts off.
//
// Writing never stands in the way of the device: an entry that cannot be written stays in memory and goes
// out with the next one that can; the user is told once per session. A file whose header is not the
// journal's is moved aside, never overwritten, and a new one is started.
class CJournal {
public:
    // A journal in `folder`; empty: the user's data folder as it is at each call.
    explicit CJournal(std::filesystem::path folder = {});

    std::filesystem::path Folder() const;

    // The program that writes, with its version: "TRV2004 1.0.0.0", "trvctl 1.0.0.0".
    std::string Program;

    // Receives what the user must be told: a journal that cannot be written (once per session), a file
    // moved aside. Unset: nothing is said.
    std::function<void(const std::string& message)> Notify;

    // The vehicle on the bench as the user gave it: written into the entries of reads and writes until the
    // next link, which usually means another car.
    void SetVehicle(const JournalVehicle& vehicle);
    JournalVehicle Vehicle() const;

    // Writes the entry after those still waiting; false when they all wait for the next call.
    bool Append(const JournalEntry& entry);
    std::size_t Waiting() const;

    // Every year file as it is now, oldest year first: the text that JournalEntryLines splits.
    std::vector<JournalFileText> ReadFiles() const;
    // Every entry of every year, oldest first. A torn last line is passed over in silence; `problems` names
    // each file that has other lines that cannot be read.
    std::vector<JournalEntry> ReadAll(std::vector<std::string>* problems = nullptr) const;
    // The newest entry for which `wanted` holds, or false when none does; lines that cannot be read are
    // passed over. Reads back from the end, so a recent entry is found without reading every year.
    bool FindNewest(const std::function<bool(const JournalEntry&)>& wanted, JournalEntry& found) const;

    // Removes the entries that began before `start` (UTC, as JournalEntry::start), counted in `removed`.
    // Returns the message for the user, naming the file, or the empty text.
    std::string DeleteBefore(const std::string& start, std::size_t* removed = nullptr);

    // Entries older than this many months are removed at the first write of the session; 0 keeps them for
    // ever.
    int KeepMonths = 0;

    // The first line of every journal file.
    static constexpr std::string_view Header = R"({"journal":"TRV2004","version":1})";

private:
    std::error_code AppendToFile(const std::filesystem::path& file, std::string lines);
    void SetAside(const std::filesystem::path& file);
    std::string DeleteBeforeLocked(const std::string& start, std::size_t* removed = nullptr);

    std::filesystem::path folder;
    mutable std::mutex mutex;
    std::vector<JournalEntry> waiting;
    JournalVehicle vehicle;
    bool told = false;
    bool pruned = false;
};

// The journal of this program: the user's data folder, shared by every part of the program.
CJournal& ProgramJournal();

/*
 * Keeps journal entries as lines of text in one file per year, each file beginning with a header
 * line. Append puts an entry on the waiting list, then writes the whole list out by year under a
 * file lock; what could not be written waits for the next Append. A mutex guards the waiting list,
 * the vehicle and the one-time flags, while ReadAll and FindNewest take no mutex and see only what
 * the files hold. Old entries are removed by rewriting their year's file, and a file with a wrong
 * header is moved aside.
 */
#include "settings/Journal.h"

#include "base/CalendarTime.h"
#include "base/DataFolder.h"
#include "base/StringTable.h"
#include "settings/DurableFile.h"
#include "settings/JournalQuery.h"
#include "settings/LockedFile.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <future>
#include <map>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Extension = ".jsonl";
// Writers that find the file moved or replaced while they waited for the lock open it again, a few times.
constexpr int OpenAttempts = 8;
// Enough of a file's beginning for its header and first entries.
constexpr std::uint64_t HeadBytes = 64 * 1024;

// A start shorter than four characters counts as year "0000", so its entry still lands in a file,
// 0000.jsonl, that IsYearFile accepts.
std::string YearOf(const std::string& start) {
    return start.size() >= 4 ? start.substr(0, 4) : std::string("0000");
}

// Exactly four digits and the extension, so that files set aside, whose names go on after
// ".jsonl", are neither read nor pruned.
bool IsYearFile(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.size() == 4 + Extension.size() && name.ends_with(Extension) &&
           std::all_of(name.begin(), name.begin() + 4, [](char c) { return c >= '0' && c <= '9'; });
}

std::string CompactTimeNow() {
    const std::tm utc = UtcTime(std::time(nullptr));
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

// Where the torn line of a writer that died begins: just past the last line end, 0 when there is none.
std::error_code EndOfLastLine(CLockedFile& file, std::uint64_t size, std::uint64_t& end) {
    constexpr std::size_t Chunk = 64 * 1024;
    end = size;
    // Goes backwards in chunks of 65536 bytes. With a size of 150000 the first read starts at
    // 84464: a line end at index 10 of it gives 84464 + 10 + 1 = 84475; with none, the next read
    // covers the bytes up to 84464.
    while (end > 0) {
        const std::uint64_t from = end > Chunk ? end - Chunk : 0;
        std::string bytes;
        if (const std::error_code error = file.ReadAt(from, static_cast<std::size_t>(end - from), bytes))
            return error;
        if (const std::size_t at = bytes.rfind('\n'); at != std::string::npos) {
            end = from + at + 1;
            return {};
        }
        end = from;
    }
    return {};
}

// Oldest year first, since four-digit names sort as text in the order of their years. A missing
// folder gives an empty list, because the error code keeps the iterator from throwing.
std::vector<fs::path> YearFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& item : fs::directory_iterator(folder, error))
        if (IsYearFile(item.path()))
            files.push_back(item.path());
    std::sort(files.begin(), files.end());
    return files;
}

JournalFileText ReadYearFile(const fs::path& file) {
    JournalFileText read{file, nullptr, 0};
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so tellg gives the size; it gives -1 for a file that
    // cannot be opened, which then reads as empty.
    const std::streamoff size = std::max<std::streamoff>(in.tellg(), 0);
    read.bytes = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(read.bytes.get(), static_cast<std::streamsize>(size));
    // The count really read, not the size asked for: the buffer is uninitialized past it if the
    // file shrank in between.
    read.size = static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0));
    return read;
}

} // namespace

// The views point into `text`, whose bytes must outlive them. A last part without a line end, such
// as an append still under way, is left out. The header is dropped only as the very first line.
std::vector<std::string_view> JournalEntryLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            break;
        const std::string_view line = text.substr(at, end - at);
        if (at != 0 || line != CJournal::Header)
            lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

std::string JournalUnreadableText(const fs::path& file, std::size_t count) {
    return LoadStr(IdJournalUnreadableLines) + " \"" + file.string() + "\": " + std::to_string(count);
}

CJournal::CJournal(fs::path journalFolder) : folder(std::move(journalFolder)) {}

fs::path CJournal::Folder() const {
    return folder.empty() ? UserDataFolder() / "Journal" : folder;
}

std::size_t CJournal::Waiting() const {
    std::lock_guard lock(mutex);
    return waiting.size();
}

void CJournal::SetVehicle(const JournalVehicle& onTheBench) {
    std::lock_guard lock(mutex);
    vehicle = onTheBench;
}

JournalVehicle CJournal::Vehicle() const {
    std::lock_guard lock(mutex);
    return vehicle;
}

bool CJournal::Append(const JournalEntry& entry) {
    std::lock_guard lock(mutex);
    if (KeepMonths > 0 && !pruned) {
        // Set before the attempt, so pruning runs at most once per journal object, even when it
        // fails; a failure is reported and does not stop the append.
        pruned = true;
        if (const std::string message = DeleteBeforeLocked(JournalMonthsAgo(KeepMonths));
            !message.empty() && Notify)
            Notify(message);
    }
    // Queued before any step that can fail, so a failed call still keeps the entry for the next
    // one.
    waiting.push_back(entry);
    const fs::path journalFolder = Folder();
    std::error_code error;
    fs::create_directories(journalFolder, error);
    fs::path failed = journalFolder;
    if (!error) {
        std::map<std::string, std::string> linesOfYear;
        for (const JournalEntry& each : waiting)
            linesOfYear[YearOf(each.start)] += JournalLine(each) + '\n';
        for (const auto& yearLines : linesOfYear) {
            const std::string& year = yearLines.first;
            const std::string& lines = yearLines.second;
            const fs::path file = journalFolder / (year + std::string(Extension));
            error = AppendToFile(file, lines);
            if (error) {
                failed = file;
                break;
            }
            // Dropped only after its file took the lines. If 2024 is written and 2025 fails, just
            // the entries of 2025 stay, and the next call does not write those of 2024 again.
            std::erase_if(waiting, [&year](const JournalEntry& each) { return YearOf(each.start) == year; });
        }
    }
    if (!error)
        return true;
    // One message for the whole run of failures: the flag is not cleared here after a later
    // success. Notify is called with the mutex held.
    if (!told && Notify) {
        told = true;
        Notify(CannotCreateText(failed, error) + "\n" + LoadStr(IdJournalKeptInMemory));
    }
    return false;
}

std::error_code CJournal::AppendToFile(const fs::path& file, std::string lines) {
    for (int attempt = 0; attempt < OpenAttempts; ++attempt) {
        CLockedFile locked;
        if (const std::error_code error = locked.Open(file))
            return error;
        // The lock may belong to a file that was set aside or replaced during the wait; lines
        // appended there would be missing from the journal.
        if (!locked.IsAt(file))
            continue;
        std::uint64_t size = 0;
        std::uint64_t end = 0;
        if (std::error_code error = locked.Size(size); error || (error = EndOfLastLine(locked, size, end)))
            return error;
        // A torn line is cut off first, otherwise the next entry would be joined to it and both
        // would be unreadable.
        if (end != size) {
            if (const std::error_code error = locked.Truncate(end))
                return error;
        }
        // No complete line is left, so the file is new, empty or was just cut to nothing, and it
        // gets its header together with the lines.
        if (end == 0)
            return locked.Append(std::string(Header) + '\n' + lines);
        std::string head;
        if (const std::error_code error = locked.ReadAt(0, Header.size() + 1, head))
            return error;
        if (head == std::string(Header) + '\n')
            return locked.Append(lines);
        // Moved while the lock is held, so that no other writer appends to it meanwhile.
        SetAside(file);
    }
    // Reported as a failure like the others, so the caller keeps the entries waiting.
    return std::make_error_code(std::errc::resource_unavailable_try_again);
}

// Tries up to 99 names until one is free: "2024.jsonl.corrupt-20240305-140709", then the same with
// "-2", "-3" and so on. The time is UTC. Afterwards AppendToFile opens the path again and starts a
// new file there.
void CJournal::SetAside(const fs::path& file) {
    const std::string stamp = CompactTimeNow();
    for (int n = 1; n < 100; ++n) {
        fs::path aside = file;
        aside += ".corrupt-" + stamp + (n > 1 ? "-" + std::to_string(n) : std::string());
        const std::error_code error = RenameNoReplace(file, aside);
        if (error == std::errc::file_exists)
            continue;
        if (Notify)
            Notify(error ? CannotCreateText(aside, error)
                         : LoadStr(IdJournalSetAside) + " \"" + file.string() + "\" -> \"" + aside.string() +
                               "\"");
        return;
    }
}

std::vector<JournalFileText> CJournal::ReadFiles() const {
    // Each year on a thread of its own: the copy from the system's cache is most of a large journal's read.
    std::vector<std::future<JournalFileText>> reading;
    for (const fs::path& file : YearFiles(Folder()))
        reading.push_back(std::async(std::launch::async, ReadYearFile, file));
    std::vector<JournalFileText> files;
    // Collected in the order of the list, not in the order the threads finish, so the years stay
    // oldest first.
    for (std::future<JournalFileText>& file : reading)
        files.push_back(file.get());
    return files;
}

std::vector<JournalEntry> CJournal::ReadAll(std::vector<std::string>* problems) const {
    std::vector<JournalEntry> entries;
    for (const JournalFileText& file : ReadFiles()) {
        std::size_t unreadable = 0;
        for (const std::string_view line : JournalEntryLines(file.Text())) {
            JournalEntry entry;
            if (ParseJournalLine(line, entry))
                entries.push_back(std::move(entry));
            else
                ++unreadable;
        }
        if (unreadable != 0 && problems)
            problems->push_back(JournalUnreadableText(file.file, unreadable));
    }
    // Files are years, and writers append in turn, but clocks of two processes may disagree by a little.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const JournalEntry& a, const JournalEntry& b) { return a.start < b.start; });
    return entries;
}

// Goes from the last line of the newest year backwards and stops at the first match, so older
// years are not even read. Newest means last in the files; the starts are not compared. `found` is
// left alone when nothing matches.
bool CJournal::FindNewest(const std::function<bool(const JournalEntry&)>& wanted, JournalEntry& found) const {
    const std::vector<fs::path> files = YearFiles(Folder());
    for (auto file = files.rbegin(); file != files.rend(); ++file) {
        const JournalFileText text = ReadYearFile(*file);
        const std::vector<std::string_view> lines = JournalEntryLines(text.Text());
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
            JournalEntry entry;
            if (ParseJournalLine(*line, entry) && wanted(entry)) {
                found = std::move(entry);
                return true;
            }
        }
    }
    return false;
}

std::string CJournal::DeleteBefore(const std::string& start, std::size_t* removed) {
    std::lock_guard lock(mutex);
    return DeleteBeforeLocked(start, removed);
}

// The caller must hold the mutex: Append prunes while it has it, and DeleteBefore takes it first.
// Stops at the first file that fails, with earlier files already rewritten.
std::string CJournal::DeleteBeforeLocked(const std::string& start, std::size_t* removed) {
    if (removed)
        *removed = 0;
    for (const fs::path& file : YearFiles(Folder())) {
        // Later years cannot hold anything older: for a start in 2024, 2025.jsonl is skipped while
        // 2024.jsonl and older files are looked at.
        if (file.filename().string().substr(0, 4) > YearOf(start))
            continue;
        CLockedFile locked;
        std::uint64_t size = 0;
        std::string text;
        if (std::error_code error = locked.Open(file);
            error || (error = locked.Size(size)) ||
            (error =
                 locked.ReadAt(0, static_cast<std::size_t>(std::min<std::uint64_t>(size, HeadBytes)), text)))
            return CannotCreateText(file, error);
        // Entries follow one another in time, so a file whose first entry is kept keeps them all: the check
        // at every start costs one read of a few lines.
        if (const std::vector<std::string_view> lines = JournalEntryLines(text); !lines.empty()) {
            JournalEntry first;
            if (ParseJournalLine(lines.front(), first) && first.start >= start)
                continue;
        }
        // Reached also when the first entry cannot be parsed or the head holds no entry; then the
        // whole file decides.
        if (const std::error_code error = locked.ReadAt(0, static_cast<std::size_t>(size), text))
            return CannotCreateText(file, error);
        std::string kept;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find('\n', at);
            if (end == std::string::npos)
                break;
            const std::string_view line(text.data() + at, end + 1 - at);
            at = end + 1;
            JournalEntry entry;
            // Lines that cannot be read are kept: removing them is not what was asked.
            if (!ParseJournalLine(line.substr(0, line.size() - 1), entry) || entry.start >= start)
                kept += line;
            else if (removed)
                ++*removed;
        }
        // Equal sizes mean that nothing was dropped. A torn last line is not carried into `kept`,
        // so it alone is enough to have the file rewritten.
        if (kept.size() == text.size())
            continue;
        // Replaced whole while the lock is held; writers waiting for it find the new file and open that.
        if (const std::string message = WriteThroughTemp(file, kept, true); !message.empty())
            return message;
    }
    return {};
}

// Built by the first call, which the language makes safe between threads. Callers share one
// waiting list and one set of flags.
CJournal& ProgramJournal() {
    static CJournal journal;
    return journal;
}

/*
 * Gathers the files that a picked image may be compared with, and turns the comparison of two
 * files into text. The candidates come from the journal first and from the folder second, each
 * with a label to show and the path to open. Comparing loads both files whole before CompareImages
 * sees a byte, so a file that cannot be read gives its message in place of a verdict.
 */
#include "files/ImageCompare.h"

#include "base/StringTable.h"
#include "files/FileOperations.h"
#include "files/ImageDiff.h"
#include "settings/Journal.h"
#include "settings/JournalQuery.h"

#include <algorithm>
#include <array>

namespace fs = std::filesystem;

namespace {

constexpr int SlotColumn = 14;

} // namespace

std::vector<CompareCandidate> CompareCandidates(const CJournal& journal, const fs::path& folder,
                                                const fs::path& picked) {
    std::vector<CompareCandidate> candidates;
    // Indexed by slot number, 1 to 4: element 0 is never set, so the test for completion starts
    // after it.
    std::array<bool, 5> found{};
    JournalEntry ignored;
    std::error_code error;
    // Back through the journal until every slot has its newest read.
    journal.FindNewest(
        [&](const JournalEntry& entry) {
            const auto slot = static_cast<std::size_t>(entry.slot);
            if (entry.operation == JournalOperations::Download && entry.result == 0 && slot >= 1 &&
                slot < found.size() && !found[slot] && !entry.file.empty() &&
                fs::path(entry.file) != picked && fs::is_regular_file(entry.file, error)) {
                found[slot] = true;
                candidates.push_back({LoadStr(IdJournalColumnFirst + SlotColumn) + " " +
                                          std::to_string(slot) + ", " + JournalLocalTime(entry.start) + ": " +
                                          entry.file,
                                      entry.file});
            }
            return std::all_of(found.begin() + 1, found.end(), [](bool slotFound) { return slotFound; });
        },
        ignored);
    std::vector<fs::path> files;
    // With an error code passed in, a folder that cannot be opened yields no files instead of an
    // exception.
    for (const fs::directory_entry& item : fs::directory_iterator(folder, error))
        if (item.is_regular_file(error) && item.path() != picked &&
            !item.path().filename().string().starts_with("."))
            files.push_back(item.path());
    // A directory iterator promises no order, so the paths are sorted to keep the list steady.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        candidates.push_back({file.filename().string(), file.string()});
    return candidates;
}

std::string CompareImageFiles(const fs::path& first, const fs::path& second) {
    std::string bytes[2];
    for (int i = 0; i < 2; ++i)
        if (std::string message = ReadWholeFile(i == 0 ? first : second, bytes[i]); !message.empty())
            return message;
    const auto span = [](const std::string& text) {
        return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    };
    return ComparisonText(CompareImages(span(bytes[0]), span(bytes[1])));
}

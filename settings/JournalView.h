#pragma once

#include "settings/Journal.h"
#include "settings/JournalQuery.h"

#include <string>
#include <vector>

// The journal as a reader shows it: every entry read once with the text a search looks through, then any
// number of filters over them in memory, newest first.
class CJournalView {
public:
    // Reads the whole journal; `problems` as CJournal::ReadAll gives them.
    void Load(const CJournal& journal, std::vector<std::string>* problems = nullptr);

    const std::vector<JournalEntry>& Entries() const { return entries; }
    // The positions in Entries() of the entries asked for, newest first.
    std::vector<std::size_t> Select(const JournalFilter& filter) const;

private:
    std::vector<JournalEntry> entries;
    std::vector<std::string> searchTexts;
};

#include "settings/JournalView.h"

void CJournalView::Load(const CJournal& journal, std::vector<std::string>* problems) {
    entries = journal.ReadAll(problems);
    searchTexts.clear();
    searchTexts.reserve(entries.size());
    for (const JournalEntry& entry : entries)
        searchTexts.push_back(JournalSearchText(entry));
}

std::vector<std::size_t> CJournalView::Select(const JournalFilter& filter) const {
    std::vector<std::size_t> selected;
    for (std::size_t i = entries.size(); i-- > 0;)
        if (MatchesJournalFilter(entries[i], searchTexts[i], filter))
            selected.push_back(i);
    return selected;
}

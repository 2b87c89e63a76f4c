#pragma once

#include "settings/Journal.h"
#include "settings/JournalQuery.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The journal as a reader shows it: every line read once into a compact index of what a filter looks at,
// then any number of filters over it in memory, newest first. A whole entry is read from its line only when
// it is shown. The index is made anew from the journal's own text at every load, never kept in a file of its
// own that could fall out of step with the journal, and its lines are shared out among the processor's cores.
class CJournalView {
public:
    CJournalView() = default;
    // Rows point into the texts read.
    CJournalView(const CJournalView&) = delete;
    CJournalView& operator=(const CJournalView&) = delete;

    // Reads the whole journal; `problems` as CJournal::ReadAll gives them.
    void Load(const CJournal& journal, std::vector<std::string>* problems = nullptr);

    // How many entries there are; positions run from 0 (the oldest) to Size() - 1.
    std::size_t Size() const { return rows.size(); }
    JournalEntry Entry(std::size_t position) const;
    // The positions of the entries asked for, newest first.
    std::vector<std::size_t> Select(const JournalFilter& filter) const;

    // What a filter looks at in one entry: views of its line and of the facts read from it.
    struct Row {
        std::string_view line, start, operation, fileSha256, dataSha256, search;
        int result = 0;
        bool cancelled = false;
    };
    // The index of a run of lines, made on a thread of its own.
    struct Part {
        std::string facts; // the rows' texts back to back: one buffer rather than texts of their own
        std::vector<Row> rows;
        std::vector<std::size_t> unreadable; // lines that cannot be read, by file
    };

private:
    std::vector<JournalFileText> files;
    std::vector<Part> parts;
    std::vector<Row> rows;
};

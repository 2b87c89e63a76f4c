#include "settings/JournalView.h"

#include <algorithm>
#include <future>
#include <thread>

namespace {

// Fewer lines than this are read on the caller's thread: starting threads would cost more than it saves.
constexpr std::size_t LinesPerPart = 16384;

struct Line {
    std::string_view text;
    std::size_t file;
};

void IndexLines(const Line* first, const Line* last, std::size_t fileCount, CJournalView::Part& part) {
    struct Span {
        std::size_t at, size;
    };
    struct Facts {
        Span start, operation, fileSha256, dataSha256, search;
    };
    std::string& facts = part.facts;
    const auto put = [&facts](std::string_view text) {
        const Span span{facts.size(), text.size()};
        facts += text;
        return span;
    };
    part.unreadable.assign(fileCount, 0);
    // Room for everything at once: a buffer that grows is copied into fresh memory again and again, while
    // room never written to costs nothing. A line's facts are shorter than the line; were they not, the
    // buffer would grow, slower but as right, since the rows see it only once it is complete.
    const auto count = static_cast<std::size_t>(last - first);
    std::size_t bytes = 0;
    for (const Line* line = first; line != last; ++line)
        bytes += line->text.size();
    facts.reserve(bytes);
    part.rows.reserve(count);
    std::vector<Facts> spans;
    spans.reserve(count);
    // One entry is parsed into the same texts again and again, so reading allocates almost nothing.
    JournalEntry entry;
    for (const Line* line = first; line != last; ++line) {
        if (!ParseJournalLine(line->text, entry)) {
            ++part.unreadable[line->file];
            continue;
        }
        Facts at{put(entry.start), put(entry.operation), put(entry.fileSha256), put(entry.dataSha256), {}};
        at.search.at = facts.size();
        AppendJournalSearchText(entry, facts);
        at.search.size = facts.size() - at.search.at;
        spans.push_back(at);
        part.rows.push_back({line->text, {}, {}, {}, {}, {}, entry.result, entry.cancelled});
    }
    // The buffer no longer grows: its texts can be seen in place.
    const std::string_view all(facts);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const auto text = [&all](Span span) { return all.substr(span.at, span.size); };
        CJournalView::Row& row = part.rows[i];
        row.start = text(spans[i].start);
        row.operation = text(spans[i].operation);
        row.fileSha256 = text(spans[i].fileSha256);
        row.dataSha256 = text(spans[i].dataSha256);
        row.search = text(spans[i].search);
    }
}

bool Matches(const CJournalView::Row& row, const JournalFilter& filter) {
    if (!filter.since.empty() && row.start < filter.since)
        return false;
    if (!filter.until.empty() && row.start >= filter.until)
        return false;
    if (!filter.operations.empty() && std::find(filter.operations.begin(), filter.operations.end(),
                                                row.operation) == filter.operations.end())
        return false;
    if (filter.outcome != JournalFilter::Outcome::Any &&
        (row.result == 0 && !row.cancelled) != (filter.outcome == JournalFilter::Outcome::Succeeded))
        return false;
    if (!filter.sha256.empty() && !row.fileSha256.starts_with(filter.sha256) &&
        !row.dataSha256.starts_with(filter.sha256))
        return false;
    return filter.search.empty() || row.search.find(filter.search) != std::string_view::npos;
}

} // namespace

void CJournalView::Load(const CJournal& journal, std::vector<std::string>* problems) {
    rows.clear();
    parts.clear();
    files = journal.ReadFiles();
    std::vector<Line> lines;
    std::size_t bytes = 0;
    for (const JournalFileText& file : files)
        bytes += file.size;
    // Hardly any line of the journal is shorter than 64 bytes: room for them all, or nearly.
    lines.reserve(bytes / 64);
    for (std::size_t file = 0; file < files.size(); ++file)
        for (const std::string_view line : JournalEntryLines(files[file].Text()))
            lines.push_back({line, file});

    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t count = std::clamp<std::size_t>(lines.size() / LinesPerPart, 1, cores);
    // Never resized from here on: the rows look into the parts' buffers.
    parts.resize(count);
    std::vector<std::future<void>> running;
    for (std::size_t k = 0; k < count; ++k) {
        const Line* first = lines.data() + lines.size() * k / count;
        const Line* last = lines.data() + lines.size() * (k + 1) / count;
        Part& part = parts[k];
        if (k + 1 < count)
            running.push_back(
                std::async(std::launch::async, IndexLines, first, last, files.size(), std::ref(part)));
        else
            IndexLines(first, last, files.size(), part);
    }
    for (std::future<void>& each : running)
        each.get();

    std::vector<std::size_t> unreadable(files.size(), 0);
    std::size_t total = 0;
    for (const Part& part : parts)
        total += part.rows.size();
    rows.reserve(total);
    for (Part& part : parts) {
        rows.insert(rows.end(), part.rows.begin(), part.rows.end());
        part.rows = {};
        for (std::size_t file = 0; file < files.size(); ++file)
            unreadable[file] += part.unreadable[file];
    }
    if (problems)
        for (std::size_t file = 0; file < files.size(); ++file)
            if (unreadable[file] != 0)
                problems->push_back(JournalUnreadableText(files[file].file, unreadable[file]));
    // Files are years, and writers append in turn, but clocks of two processes may disagree by a little.
    const auto earlier = [](const Row& a, const Row& b) { return a.start < b.start; };
    if (!std::is_sorted(rows.begin(), rows.end(), earlier))
        std::stable_sort(rows.begin(), rows.end(), earlier);
}

JournalEntry CJournalView::Entry(std::size_t position) const {
    JournalEntry entry;
    ParseJournalLine(rows[position].line, entry);
    return entry;
}

std::vector<std::size_t> CJournalView::Select(const JournalFilter& asked) const {
    JournalFilter filter = asked;
    filter.search = AsciiLower(asked.search);
    filter.sha256 = AsciiLower(asked.sha256);
    std::vector<std::size_t> selected;
    for (std::size_t i = rows.size(); i-- > 0;)
        if (Matches(rows[i], filter))
            selected.push_back(i);
    return selected;
}

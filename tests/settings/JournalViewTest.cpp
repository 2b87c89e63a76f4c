/*
 * Checks the journal view: how it loads the year files of a folder, orders their entries and
 * selects among them with a filter. Each test writes .jsonl files into the fixture's temporary
 * folder, loads them into the view and compares results. Positions in the view run from the oldest
 * entry to the newest, while Select gives them newest first. The number stored as an entry's
 * result doubles as its identity, so an expected list such as {2, 0} says which entries were found
 * and in what order.
 */
#include "settings/JournalView.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The number goes into result, which the tests read back to tell entries apart. A number other
// than 0 therefore also makes the entry a failed one.
JournalEntry Entry(int number, const std::string& start, const char* operation, const std::string& file) {
    JournalEntry entry;
    entry.start = start;
    entry.operation = operation;
    entry.file = file;
    entry.result = number;
    return entry;
}

// Builds the text of a whole year file: the header line first, then one line for each entry in the
// order given, which need not be the order of time.
std::string Lines(const std::vector<JournalEntry>& entries) {
    std::string text = std::string(CJournal::Header) + '\n';
    for (const JournalEntry& entry : entries)
        text += JournalLine(entry) + '\n';
    return text;
}

class JournalViewTest : public ::testing::Test {
protected:
    CTempFolder temp;
    fs::path folder = temp.Path("journal");
    CJournalView view;

    // The results of the entries selected, newest first.
    std::vector<int> Results(const JournalFilter& filter) const {
        std::vector<int> results;
        for (const std::size_t position : view.Select(filter))
            results.push_back(view.Entry(position).result);
        return results;
    }
};

} // namespace

TEST_F(JournalViewTest, FiltersLookAtWhatTheEntrySays) {
    using namespace JournalOperations;
    std::vector<JournalEntry> entries{
        Entry(0, "2026-03-01T08:00:00.000Z", Download, R"(C:\Officina\Golf "GTI".ori)"),
        Entry(1, "2026-03-02T08:00:00.000Z", Upload, "/officina/Panda.mod"),
        Entry(2, "2026-03-03T08:00:00.000Z", Upload, "/officina/golf.mod"),
        Entry(0, "2026-03-04T08:00:00.000Z", Link, ""),
    };
    // The same beginning stands in fileSha256 of one entry and dataSha256 of another, so the hash
    // case passes only if the filter looks at both fields.
    entries[0].fileSha256 = "ab12" + std::string(60, '0');
    entries[1].dataSha256 = "ab12" + std::string(60, '1');
    entries[2].plate = "AB123CD";
    entries[3].cancelled = true;
    // Entry 3 gets its number only here. Being cancelled and having a result other than 0, it
    // belongs to the failed ones, which leaves entry 0 alone as succeeded.
    entries[3].result = 3;
    temp.Write(folder / "2026.jsonl", Lines(entries));
    // The journal is a temporary that is gone after this statement, so the view has to answer
    // everything below without it.
    view.Load(CJournal(folder));
    ASSERT_EQ(view.Size(), 4u);

    const auto filter = [](auto set) {
        JournalFilter f;
        set(f);
        return f;
    };
    const struct {
        const char* what;
        JournalFilter filter;
        std::vector<int> results;
    } cases[] = {
        {"everything, newest first", {}, {3, 2, 1, 0}},
        {"a path with escapes, case aside",
         filter([](auto& f) { f.search = R"(officina\golf "gti")"; }),
         {0}},
        {"a word in two files", filter([](auto& f) { f.search = "GOLF"; }), {2, 0}},
        {"a vehicle field", filter([](auto& f) { f.search = "ab123"; }), {2}},
        {"a hash's beginning, in capitals", filter([](auto& f) { f.sha256 = "AB12"; }), {1, 0}},
        {"a date range",
         filter([](auto& f) {
             // Entry 0 is from 1 March, before the range, and entry 3 from 08:00 on 4 March, eight
             // hours after its end. That leaves 2 and 1.
             f.since = "2026-03-02T00:00:00.000Z";
             f.until = "2026-03-04T00:00:00.000Z";
         }),
         {2, 1}},
        {"an operation", filter([](auto& f) { f.operations = {Upload}; }), {2, 1}},
        {"failed, cancelled among them",
         filter([](auto& f) { f.outcome = JournalFilter::Outcome::Failed; }),
         {3, 2, 1}},
        {"succeeded", filter([](auto& f) { f.outcome = JournalFilter::Outcome::Succeeded; }), {0}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Results(each.filter), each.results) << each.what;
    EXPECT_EQ(view.Entry(0).file, R"(C:\Officina\Golf "GTI".ori)");
}

TEST_F(JournalViewTest, EveryLineOfALargeJournalIsIndexedOnceAndInTimeOrder) {
    // Enough lines that they are shared out among threads; one year written with a clock that was behind.
    constexpr int Count = 50000;
    std::vector<JournalEntry> years[2];
    for (int i = 0; i < Count; ++i) {
        // Each year gets 25000 entries one second apart, from 00:00:00 to 06:56:39, so no two
        // starts are equal and the order in time is unambiguous.
        const int second = i % (Count / 2);
        char start[64];
        std::snprintf(start, sizeof start, "%04d-01-01T%02d:%02d:%02d.000Z", 2025 + i / (Count / 2),
                      second / 3600, second / 60 % 60, second % 60);
        years[i / (Count / 2)].push_back(
            Entry(i, start, JournalOperations::Download, "auto " + std::to_string(i) + ".ori"));
    }
    // Only the starts change places, not the results. Sorted by time, position 100 must therefore
    // hold result 101 and position 101 result 100.
    std::swap(years[0][100].start, years[0][101].start);
    temp.Write(folder / "2025.jsonl", Lines(years[0]));
    // Two additions that must not become entries: a complete line that is not JSON, and a last
    // line broken off before its closing brace and line end.
    temp.Write(folder / "2026.jsonl",
               Lines(years[1]) + "not json\n" + R"({"start":"2026-12-31T23:59:59.000Z")");

    std::vector<std::string> problems;
    view.Load(CJournal(folder), &problems);
    ASSERT_EQ(view.Size(), static_cast<std::size_t>(Count));
    for (std::size_t i = 0; i < view.Size(); ++i) {
        const int expected = i == 100 ? 101 : i == 101 ? 100 : static_cast<int>(i);
        ASSERT_EQ(view.Entry(i).result, expected) << i;
    }
    // Only the complete bad line is reported, with a count of 1. The broken-off last line adds
    // nothing to it.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], JournalUnreadableText(folder / "2026.jsonl", 1));

    JournalFilter one;
    one.search = "auto 49999.ori";
    // Count - 1 is 49999, the position of the newest entry, found by its file name alone.
    EXPECT_EQ(view.Select(one), std::vector<std::size_t>{Count - 1});
}

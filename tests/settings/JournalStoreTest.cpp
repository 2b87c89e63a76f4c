/*
 * Checks the journal, which stores each operation as one JSON line in a file per year, below a
 * header line. Append writes an entry, or keeps it waiting when the disk refuses it, and ReadAll
 * merges the year files in time order and lists the lines it could not read. The tests damage or
 * block these files between the calls, and fork processes that write at the same time, fill a
 * small disk or are killed. Messages for the user arrive through Notify and are collected by the
 * fixture.
 */
#include "settings/Journal.h"
#include "settings/JournalQuery.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sched.h>
#include <set>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The number goes into the result as well as the file name, so that Results() can tell which
// entries came back and in what order.
JournalEntry Entry(int number, const std::string& start = "2026-12-18T05:28:10.000Z") {
    JournalEntry entry;
    entry.start = start;
    entry.operation = JournalOperations::Download;
    entry.file = "/home/officina/auto " + std::to_string(number) + ".ori";
    entry.result = number;
    return entry;
}

std::vector<int> Results(const std::vector<JournalEntry>& entries) {
    std::vector<int> results;
    for (const JournalEntry& entry : entries)
        results.push_back(entry.result);
    return results;
}

class JournalStoreTest : public ::testing::Test {
protected:
    CTempFolder temp;
    // The members depend on each other in this order: the folder lies in temp and the journal is
    // given the folder.
    fs::path folder = temp.Path("journal");
    CJournal journal{folder};
    // What the journal reported through Notify; several tests check that a problem is told once,
    // or not at all.
    std::vector<std::string> told;

    void SetUp() override {
        journal.Notify = [this](const std::string& message) { told.push_back(message); };
    }
    // The file for the year of Entry()'s default start; entries with other years land elsewhere.
    fs::path YearFile() const { return folder / "2026.jsonl"; }
};

} // namespace

TEST_F(JournalStoreTest, EveryFieldComesBackAsWritten) {
    JournalEntry entry;
    entry.start = "2026-12-18T05:28:10.123Z";
    entry.durationMs = 4321;
    entry.operation = JournalOperations::Upload;
    entry.operatorName = "mario";
    entry.computer = "banco-2";
    entry.program = "trvctl 1.0.0.0";
    entry.port = "COM1";
    entry.hardware = "TRV-H2";
    entry.firmware = "S01.05";
    entry.family = "EDC15";
    entry.device = "Officina Rossi";
    entry.slot = 2;
    // Backslashes, quotes, a tab, a control character, multibyte characters and a line break:
    // unless they are escaped, the entry would not stay on one readable line.
    entry.file = "C:\\immagini\\Golf \"TDI\"\t\x01 € 🚗\n.mod";
    entry.fileSize = 131072;
    entry.fileSha256 = std::string(64, 'a');
    entry.dataSha256 = std::string(64, 'b');
    entry.text = "stage 1 è";
    entry.result = 264;
    entry.message = "Pacchetto risposta inconsistente";
    entry.cancelled = true;
    entry.regionOffset = 0x4000;
    entry.regionLength = 0x10000;
    entry.plate = "AB123CD";
    entry.vin = "WVWZZZ1JZXW000001";
    entry.km = "123456";
    entry.customer = "R-17";

    ASSERT_TRUE(journal.Append(entry));
    const std::vector<JournalEntry> read = journal.ReadAll();
    ASSERT_EQ(read.size(), 1u);
    // Comparing the lines covers the written fields at once, but a field missing from both would
    // go unnoticed, so a few are also compared directly.
    EXPECT_EQ(JournalLine(read[0]), JournalLine(entry));
    EXPECT_EQ(read[0].file, entry.file);
    EXPECT_TRUE(read[0].cancelled);
    EXPECT_EQ(read[0].regionLength, 0x10000);
    EXPECT_EQ(temp.Read(YearFile()).substr(0, CJournal::Header.size() + 1),
              std::string(CJournal::Header) + "\n");
}

TEST(JournalLineTest, LinesOfOtherWritersAreReadToo) {
    JournalEntry entry;
    // Escapes the program never writes, and members of a later version.
    ASSERT_TRUE(ParseJournalLine(
        R"({ "start" : "2027-01-01T00:00:00.000Z", "op":"upload", "file":"a\u00e8\ud83d\ude97\/b",)"
        R"("result":-1, "future":{"x":[1,2]}, "cancelled":true })",
        entry));
    EXPECT_EQ(entry.file, "aè🚗/b");
    EXPECT_EQ(entry.result, -1);
    EXPECT_TRUE(entry.cancelled);
    // Among the rejected lines are an object without an operation, one cut off before its closing
    // brace and one with half a surrogate pair.
    for (const char* line : {"", "{}", "[1]", R"({"start":"2027-01-01T00:00:00.000Z"})", R"({"op":"link")",
                             R"({"start":"x","op":"link","file":"\ud83d"})"})
        EXPECT_FALSE(ParseJournalLine(line, entry)) << line;
}

TEST_F(JournalStoreTest, EntriesGoToTheFileOfTheirYearAndComeBackInTimeOrder) {
    // The later entry is written first, so the order checked below cannot come from the order of
    // writing. The year is taken from the entry's start.
    ASSERT_TRUE(journal.Append(Entry(2, "2026-01-01T00:00:00.000Z")));
    ASSERT_TRUE(journal.Append(Entry(1, "2025-12-31T23:59:59.000Z")));
    EXPECT_TRUE(fs::exists(folder / "2025.jsonl"));
    EXPECT_TRUE(fs::exists(folder / "2026.jsonl"));
    EXPECT_EQ(Results(journal.ReadAll()), (std::vector<int>{1, 2}));
}

TEST_F(JournalStoreTest, ATornLastLineIsPassedOverAndCutOffByTheNextWriter) {
    ASSERT_TRUE(journal.Append(Entry(1)));
    { std::ofstream(YearFile(), std::ios::app) << R"({"start":"2026-12-18T05:29:00.000Z","op":"down)"; }
    std::vector<std::string> problems;
    // The last line has no line end, the mark of an interrupted write, so it is skipped without
    // being listed as a problem.
    EXPECT_EQ(Results(journal.ReadAll(&problems)), std::vector<int>{1});
    EXPECT_TRUE(problems.empty());

    // If the torn text stayed, this entry would be joined to it and both would be unreadable as
    // one line.
    ASSERT_TRUE(journal.Append(Entry(2)));
    EXPECT_EQ(Results(journal.ReadAll(&problems)), (std::vector<int>{1, 2}));
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(told.empty());
}

TEST_F(JournalStoreTest, AFileThatIsNotAJournalIsSetAsideAndANewOneStarted) {
    // It ends in a line break but has no journal header, so it is the file as a whole that is
    // refused and not just a torn line.
    const std::string foreign = "PK\x03\x04 not a journal\n";
    temp.Write(YearFile(), foreign);
    ASSERT_TRUE(journal.Append(Entry(1)));

    EXPECT_EQ(Results(journal.ReadAll()), std::vector<int>{1});
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(YearFile().string()), std::string::npos);
    int asideFiles = 0;
    for (const fs::directory_entry& item : fs::directory_iterator(folder)) {
        if (item.path().filename().string().starts_with("2026.jsonl.corrupt-")) {
            ++asideFiles;
            // The foreign file is renamed and not emptied: its bytes must still be there.
            EXPECT_EQ(CTempFolder::ReadFile(item.path()), foreign);
        }
    }
    EXPECT_EQ(asideFiles, 1);
}

TEST_F(JournalStoreTest, UnreadableLinesInsideAFileAreNamedAndTheRestIsRead) {
    ASSERT_TRUE(journal.Append(Entry(1)));
    { std::ofstream(YearFile(), std::ios::app) << "\x01garbage\n"; }
    // The garbage line above is complete, so this append must leave it in place and write after
    // it.
    ASSERT_TRUE(journal.Append(Entry(2)));
    std::vector<std::string> problems;
    EXPECT_EQ(Results(journal.ReadAll(&problems)), (std::vector<int>{1, 2}));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(YearFile().string()), std::string::npos);
}

TEST_F(JournalStoreTest, AJournalThatCannotBeWrittenKeepsItsEntriesAndTellsOnce) {
    // A file where the folder should be stops even root, who may write into any folder.
    temp.Write("journal", "in the way");
    EXPECT_FALSE(journal.Append(Entry(1)));
    EXPECT_FALSE(journal.Append(Entry(2)));
    // Both refused entries wait in memory, while the user is told only about the first failure.
    EXPECT_EQ(journal.Waiting(), 2u);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(folder.string()), std::string::npos);

    fs::remove(folder);
    // The obstacle is gone, so this append also writes the two waiting entries, ahead of its own.
    EXPECT_TRUE(journal.Append(Entry(3)));
    EXPECT_EQ(journal.Waiting(), 0u);
    EXPECT_EQ(Results(journal.ReadAll()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(JournalStoreTest, AFullDiskKeepsTheEntryForLater) {
    // The folder must exist before the child can mount a file system over it.
    fs::create_directories(folder);
    // The small file system is mounted in a mount namespace of a child of its own, gone when the child ends.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit() on every path, so it never runs the fixture's cleanup or
    // the rest of the tests.
    if (child == 0) {
        // Making the mounts private keeps the small file system out of the parent's view. Status
        // 77 tells the parent that mounting is not possible here, which skips the test.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=16k") != 0)
            ::_exit(77);
        CJournal small(folder);
        int told = 0;
        small.Notify = [&told](const std::string&) { ++told; };
        { std::ofstream(folder / "filler", std::ios::binary) << std::string(64 * 1024, 'x'); }
        // The filler asks for 64 KiB on a 16 KiB disk, so no room is left for the entry, and it
        // has to wait until the filler is removed.
        const bool writtenWhenFull = small.Append(Entry(1));
        fs::remove(folder / "filler");
        const bool writtenAfter = small.Append(Entry(2));
        const bool allThere = Results(small.ReadAll()) == std::vector<int>{1, 2};
        ::_exit(!writtenWhenFull && writtenAfter && allThere && told == 1 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no small file system can be mounted here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(JournalStoreTest, TwoWritersAtOnceLoseNothing) {
    constexpr int PerWriter = 1000;
    std::vector<pid_t> writers;
    for (int writer = 0; writer < 2; ++writer) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each process has a CJournal of its own, so the two can only coordinate through the
            // files.
            CJournal own(folder);
            bool all = true;
            // Append stands before && so that it still runs after an earlier failure. The writers
            // use 0 to 999 and 1000 to 1999, so no number occurs twice.
            for (int i = 0; i < PerWriter; ++i)
                all = own.Append(Entry(writer * PerWriter + i)) && all;
            ::_exit(all ? 0 : 1);
        }
        writers.push_back(child);
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ::waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::vector<std::string> problems;
    const std::vector<int> results = Results(journal.ReadAll(&problems));
    EXPECT_TRUE(problems.empty());
    // 2000 different numbers mean that nothing was lost, and 2000 entries in all that nothing was
    // written twice.
    EXPECT_EQ(std::set<int>(results.begin(), results.end()).size(), 2u * PerWriter);
    EXPECT_EQ(results.size(), 2u * PerWriter);
}

TEST_F(JournalStoreTest, KillingAWriterLosesAtMostTheEntryBeingWritten) {
    int written = 0;
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child appends without end until it is killed; the factor 100000 keeps the
            // numbers of the rounds apart.
            CJournal own(folder);
            for (int i = 0;; ++i)
                own.Append(Entry(round * 100000 + i));
        }
        // The wait runs from 2 to 8 ms, so the kills strike at different points of the writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(2 + round % 7));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        std::vector<std::string> problems;
        // The entries share one start time, so the check of consecutive numbers also needs ReadAll
        // to keep equal times in the order written.
        const std::vector<int> results = Results(journal.ReadAll(&problems));
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
        // Each killed writer wrote a run of consecutive entries, none missing before the last.
        for (std::size_t i = static_cast<std::size_t>(written) + 1; i < results.size(); ++i)
            EXPECT_EQ(results[i], results[i - 1] + 1);
        // The next round checks from the second new entry on, because numbers jump between rounds:
        // with 5 entries so far, index 6 is compared with 5, but 5 not with 4.
        written = static_cast<int>(results.size());
    }
    // The last kill may have left a torn line; this append has to deal with it, and its late start
    // sorts it to the end.
    ASSERT_TRUE(journal.Append(Entry(-1, "2026-12-31T23:59:59.999Z")));
    std::vector<std::string> problems;
    EXPECT_EQ(journal.ReadAll(&problems).size(), static_cast<std::size_t>(written) + 1);
    EXPECT_TRUE(problems.empty());
}

TEST_F(JournalStoreTest, DeleteBeforeKeepsLaterEntriesOnly) {
    ASSERT_TRUE(journal.Append(Entry(1, "2025-06-01T00:00:00.000Z")));
    ASSERT_TRUE(journal.Append(Entry(2, "2026-03-01T00:00:00.000Z")));
    ASSERT_TRUE(journal.Append(Entry(3, "2026-09-01T00:00:00.000Z")));
    std::size_t removed = 0;
    EXPECT_EQ(journal.DeleteBefore("2026-06-01T00:00:00.000Z", &removed), "");
    // One entry goes from 2025 and one from 2026, so the count spans the year files.
    EXPECT_EQ(removed, 2u);
    EXPECT_EQ(Results(journal.ReadAll()), std::vector<int>{3});
    // The same journal object must still find the 2026 file after entries were removed from it.
    ASSERT_TRUE(journal.Append(Entry(4, "2026-10-01T00:00:00.000Z")));
    EXPECT_EQ(Results(journal.ReadAll()), (std::vector<int>{3, 4}));
}

// Kept for some months: what is older goes at the first write of the session, once.
TEST_F(JournalStoreTest, KeepMonthsRemovesOlderEntriesAtTheFirstWrite) {
    ASSERT_TRUE(journal.Append(Entry(1, "2001-06-01T00:00:00.000Z")));
    // Seven and five months lie on either side of the limit of six set below, so only the second
    // may survive.
    ASSERT_TRUE(journal.Append(Entry(2, JournalMonthsAgo(7))));
    ASSERT_TRUE(journal.Append(Entry(3, JournalMonthsAgo(5))));
    CJournal kept{folder};
    kept.KeepMonths = 6;
    ASSERT_TRUE(kept.Append(Entry(4, JournalTimeNow())));
    EXPECT_EQ(Results(kept.ReadAll()), (std::vector<int>{3, 4}));

    // Another CJournal adds an old entry after kept has done its removal; kept's next append must
    // not remove again.
    ASSERT_TRUE(journal.Append(Entry(5, "2001-07-01T00:00:00.000Z")));
    ASSERT_TRUE(kept.Append(Entry(6, JournalTimeNow())));
    // Entry 5 comes first because its start is in 2001, although it was written after 3 and 4.
    EXPECT_EQ(Results(kept.ReadAll()), (std::vector<int>{5, 3, 4, 6}));
}

/*
 * Runs trvctl against a simulated device and checks the journal it keeps, with the commands that
 * search, prune, compare and bundle. The fixture's settings map COM1 to the simulator's pty, so
 * trvctl reaches the simulator through its usual port lookup. The tests look at exit status and
 * output, at the journal folder read directly, and at the simulator's state. Status 2 is a usage
 * error, 3 a file that cannot be read and 4 an operation refused or not confirmed.
 */
#include "base/Sha256Hex.h"
#include "settings/Journal.h"
#include "settings/JournalQuery.h"
#include "tests/cli/TrvctlRun.h"
#include "tests/support/LocaleEnvironment.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using ::testing::HasSubstr;
using trvtest::RunTrvctl;
using trvtest::SimProcess;
using trvtest::TrvctlResult;

namespace {

// Members are destroyed in reverse order, so the simulator ends before its temporary folder goes,
// and the locale is released last.
class TrvctlJournal : public ::testing::Test {
protected:
    void SetUp() override { MapTo(sim); }
    // Rewrites the whole hive, so a later call replaces the port set by SetUp. A test can switch
    // to another simulator this way.
    void MapTo(const SimProcess& device) const {
        CTempFolder::WriteFile(temp.Hive(),
                               "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Ports]\n"
                               "\"COM1\"=\"" +
                                   device.ptyPath() + "\"\n");
    }
    std::string File(const std::string& name) const { return temp.Path(name).string(); }
    // Reads the folder without trvctl, so the checks see what is on disk now. The path has to
    // match the one trvctl writes to.
    std::vector<JournalEntry> Entries() const {
        return CJournal(temp.DataHome() / "BRUMANTIS" / "TRV2004" / "Journal").ReadAll();
    }
    // The span only refers to the bytes, so the string has to live until the hash is done.
    static std::string FileSha256(const std::string& file) {
        const std::string bytes = CTempFolder::ReadFile(file);
        return Sha256Hex(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }

    // Italian unless a test says otherwise.
    CLocaleEnvironment italian{"it_IT.UTF-8", nullptr, nullptr};
    CTempFolder temp{CTempFolder::Settings};
    SimProcess sim;
};

} // namespace

TEST_F(TrvctlJournal, EveryOperationLeavesItsEntry) {
    // The order of the commands matters: the write sends the file that the read has just made, and
    // the positions used below depend on it.
    const std::string original = File("golf.ori");
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"read", "ori", original},
             {"write", "mod2", original, "--description", "stage 1", "--yes"},
             {"delete", "mod2", "--yes"},
             {"status"},
             {"language", "1", "--yes"},
             {"erase", "--yes"},
         }) {
        const TrvctlResult r = RunTrvctl(args);
        ASSERT_EQ(r.status, 0) << args[0] << ": " << r.err;
    }

    const std::vector<JournalEntry> entries = Entries();
    std::vector<std::string> operations;
    for (const JournalEntry& entry : entries)
        operations.push_back(entry.operation);
    // Read, write and erase each add a link entry before their own; delete, status and language do
    // not. Six commands therefore leave nine entries.
    EXPECT_EQ(operations, (std::vector<std::string>{"link", "download", "link", "upload", "delete",
                                                    "inspection", "language", "link", "erase"}));
    for (const JournalEntry& entry : entries) {
        EXPECT_EQ(entry.result, 0) << entry.operation;
        EXPECT_EQ(entry.port, "COM1");
        EXPECT_THAT(entry.program, HasSubstr("trvctl "));
        EXPECT_FALSE(entry.operatorName.empty());
    }
    const JournalEntry& download = entries[1];
    EXPECT_EQ(download.slot, 1);
    EXPECT_EQ(download.file, original);
    EXPECT_EQ(download.fileSize, 131072);
    EXPECT_EQ(download.fileSha256, FileSha256(original));
    // A read stores the device's data unchanged, so both hashes agree.
    EXPECT_EQ(download.dataSha256, download.fileSha256);
    EXPECT_FALSE(download.hardware.empty());
    EXPECT_EQ(download.family, "1");

    const JournalEntry& upload = entries[3];
    // The original is slot 1 and mod1 is slot 2, so mod2 is slot 3.
    EXPECT_EQ(upload.slot, 3);
    EXPECT_EQ(upload.text, "stage 1");
    EXPECT_EQ(upload.fileSha256, FileSha256(original));
    // Only the length is checked, the 64 hex digits of a SHA-256; the value is not compared with
    // the file's.
    EXPECT_EQ(upload.dataSha256.size(), 64u);
    // The part of the file the device took: all of it, as trvsim asks by default.
    EXPECT_EQ(upload.regionOffset, 0);
    EXPECT_EQ(upload.regionLength, 131072);
    EXPECT_EQ(entries[4].slot, 3);

    // Which operations involved this image: its read and its write.
    TrvctlResult r = RunTrvctl({"journal", "--sha256", download.fileSha256});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("Lettura"));
    EXPECT_THAT(r.out, HasSubstr("Scrittura"));
    // Each entry found takes one line of output.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << r.out;

    // The search ignores case: the entry was written as "stage 1".
    r = RunTrvctl({"journal", "--search", "STAGE 1", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr(R"("op":"upload")"));
    EXPECT_THAT(r.out, ::testing::Not(HasSubstr(R"("op":"download")")));

    // Finding nothing is not an error: the status is 0 and the output is empty.
    r = RunTrvctl({"journal", "--until", "2000-01-01"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST_F(TrvctlJournal, CsvFollowsTheDecimalSeparatorOfTheLocale) {
    // The C locale has a decimal point, which leaves the comma free to separate fields. LC_ALL
    // overrides the other locale variables.
    temp.SetEnv("LC_ALL", "C");
    ASSERT_EQ(RunTrvctl({"status"}).status, 0);
    TrvctlResult r = RunTrvctl({"journal", "--csv"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The header's words depend on the language modules beside trvctl; the separators only on the locale.
    EXPECT_FALSE(r.out.starts_with("\xEF\xBB\xBF")) << r.out;
    EXPECT_EQ(r.out.find(';'), std::string::npos) << r.out;
    // The leading line break skips the header and ties the pattern to a data row, which starts
    // with date and time.
    EXPECT_THAT(r.out, ::testing::ContainsRegex("\n[-0-9]+ [:0-9]+,[0-9]+,[^,]+,0,"));
}

TEST_F(TrvctlJournal, WrongDatesAndStrayOptionsAreUsageErrors) {
    EXPECT_EQ(RunTrvctl({"journal", "--since", "yesterday"}).status, 2);
    // An option that belongs to another command is refused, not ignored.
    EXPECT_EQ(RunTrvctl({"status", "--csv"}).status, 2);
}

TEST_F(TrvctlJournal, AFailedOperationIsKeptWithItsResult) {
    const SimProcess failing({"--fault", "DeleteSlot:error=5,Flash guasta"});
    // Must come before the run, since SetUp has already mapped the port to the simulator without
    // faults.
    MapTo(failing);
    const TrvctlResult r = RunTrvctl({"delete", "mod1", "--yes"});
    ASSERT_NE(r.status, 0);
    const std::vector<JournalEntry> entries = Entries();
    // Stops the test before entries[0] is read from an empty list.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].operation, "delete");
    EXPECT_EQ(entries[0].slot, 2);
    EXPECT_NE(entries[0].result, 0);
    EXPECT_FALSE(entries[0].message.empty());
}

TEST_F(TrvctlJournal, AJournalThatCannotBeWrittenNeverFailsTheOperation) {
    // A plain file where the journal's folder belongs keeps the folder from being created.
    CTempFolder::WriteFile(temp.DataHome() / "BRUMANTIS" / "TRV2004" / "Journal", "in the way");
    const TrvctlResult r = RunTrvctl({"read", "ori", File("golf.ori")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(File("golf.ori")));
    // The trouble is reported on the error output, while the status stays 0 and the file read is
    // kept.
    EXPECT_THAT(r.err, HasSubstr("Journal"));
}

TEST_F(TrvctlJournal, DiffGivesTheVerdictAndTheRegions) {
    std::string image(4096, '\x11');
    CTempFolder::WriteFile(File("a.ori"), image);
    // One changed byte at 0x100 makes one region of length 1, as the output below lists it.
    image[0x100] = 0;
    CTempFolder::WriteFile(File("b.mod"), image);
    TrvctlResult r = RunTrvctl({"diff", File("a.ori"), File("b.mod")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Stessa base, regioni modificate: 1\n0x000100  1\n");
    r = RunTrvctl({"diff", File("a.ori"), File("a.ori"), "--json"});
    EXPECT_THAT(r.out, HasSubstr(R"("verdict":"identical")"));
    EXPECT_EQ(RunTrvctl({"diff", File("a.ori"), File("missing.bin")}).status, 3);
}

TEST_F(TrvctlJournal, AnImageOfAnotherCarIsNotWrittenUnlessAskedFor) {
    const std::string original = File("golf.ori");
    ASSERT_EQ(RunTrvctl({"read", "ori", original}).status, 0);
    std::string other = CTempFolder::ReadFile(original);
    // The value mixed in is 1 for i = 0, 8 for i = 1, and so on modulo 256. It is 0 at one
    // position in 256, so nearly every byte changes while the size stays the same.
    for (std::size_t i = 0; i < other.size(); ++i)
        other[i] = static_cast<char>(other[i] ^ static_cast<char>(i * 7 + 1));
    const std::string panda = temp.Write("panda.mod", other).string();
    // Taken before the refused writes, to show afterwards that they did not touch the device.
    const std::string slotsBefore = sim.stateValue("slots");
    // Reads the journal again on each call, so it can count before and after a write.
    const auto uploads = [this] {
        const std::vector<JournalEntry> entries = Entries();
        return std::count_if(entries.begin(), entries.end(),
                             [](const JournalEntry& entry) { return entry.operation == "upload"; });
    };

    // With --yes alone the write is still refused, and the message names the matching original and
    // the option that overrides the check.
    TrvctlResult r = RunTrvctl({"write", "mod2", panda, "--description", "panda", "--yes"});
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_THAT(r.err, HasSubstr(original));
    EXPECT_THAT(r.err, HasSubstr("--force"));
    // The input answers two questions, one per line. Yes to the first and no to the second still
    // stops the write.
    r = RunTrvctl({"write", "mod2", panda, "--description", "panda"}, "s\nn\n");
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_EQ(sim.stateValue("slots"), slotsBefore);
    EXPECT_EQ(uploads(), 0);

    r = RunTrvctl({"write", "mod2", panda, "--description", "panda"}, "s\ns\n");
    EXPECT_EQ(r.status, 0) << r.err;
    r = RunTrvctl({"write", "mod3", panda, "--description", "panda", "--yes", "--force"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Even when forced, the write still names the original it differs from.
    EXPECT_THAT(r.err, HasSubstr(original));
    EXPECT_EQ(uploads(), 2);
    EXPECT_EQ(RunTrvctl({"status", "--force"}).status, 2);
}

TEST_F(TrvctlJournal, OldEntriesGoByDateOrByMonthsKept) {
    CJournal journal(temp.DataHome() / "BRUMANTIS" / "TRV2004" / "Journal");
    // Two entries have fixed dates and two are counted back from today, so the six-month limit
    // below works whenever the test runs.
    for (const std::string& start :
         {std::string("2019-05-01T10:00:00.000Z"), std::string("2021-05-01T10:00:00.000Z"),
          JournalMonthsAgo(8), JournalMonthsAgo(2)}) {
        JournalEntry entry;
        entry.start = start;
        entry.operation = "link";
        ASSERT_TRUE(journal.Append(entry));
    }

    // Only the 2019 entry lies before the date, so the question speaks of 1. Answering no removes
    // nothing.
    TrvctlResult r = RunTrvctl({"journal", "--delete-before", "2020-01-01"}, "n\n");
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_THAT(r.err, HasSubstr("1"));
    EXPECT_EQ(Entries().size(), 4u);
    r = RunTrvctl({"journal", "--delete-before", "2020-01-01", "--yes"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Entries().size(), 3u);

    // Of the three entries left, the one from 2021 and the one eight months old go; the one two
    // months old stays.
    r = RunTrvctl({"journal", "--keep-months", "6", "--yes", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr(R"("removed":2)"));
    EXPECT_EQ(Entries().size(), 1u);
    // The number of months is also stored in the settings, as a hexadecimal dword.
    EXPECT_THAT(CTempFolder::ReadFile(temp.Hive()), HasSubstr("\"KeepMonths\"=dword:00000006"));

    // Covers a value that is no number, a number out of range, two options that exclude each
    // other, a word that is no date, and an option given to another command.
    for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
             {"journal", "--keep-months", "six"},
             {"journal", "--keep-months", "1201"},
             {"journal", "--keep-months", "6", "--delete-before", "2020-01-01"},
             {"journal", "--delete-before", "May"},
             {"status", "--keep-months", "6"},
         })
        EXPECT_EQ(RunTrvctl(wrong).status, 2) << wrong[1] << " " << wrong[2];
}

TEST_F(TrvctlJournal, TheCarOnTheBenchGoesWithItsReadsAndWritesAndIsFoundAgain) {
    const std::string original = File("golf.ori");
    // An option's value may follow as the next argument or after an equals sign; both forms are
    // used here.
    TrvctlResult r = RunTrvctl({"read", "ori", original, "--plate", "AB123CD", "--km=120000"});
    ASSERT_EQ(r.status, 0) << r.err;
    r = RunTrvctl({"write", "mod1", original, "--description", "stage 1", "--yes", "--customer", "Rossi 42"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(RunTrvctl({"status"}).status, 0);

    std::vector<std::string> cars;
    // Empty fields show as adjacent slashes: "download:AB123CD//120000/" has neither vin nor
    // customer. The later write does not take over the plate of the read.
    for (const JournalEntry& e : Entries())
        cars.push_back(e.operation + ":" + e.plate + "/" + e.vin + "/" + e.km + "/" + e.customer);
    // A link belongs to no car: each run's link comes before its options are taken.
    EXPECT_EQ(cars, (std::vector<std::string>{"link:///", "download:AB123CD//120000/", "link:///",
                                              "upload:///Rossi 42", "inspection:///"}));

    // Part of a plate is enough, in either case: "ab123" finds AB123CD.
    r = RunTrvctl({"journal", "--search", "ab123"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    EXPECT_THAT(r.out, HasSubstr("Originale"));
    // Fields without a value are left out of the line, so Km follows Targa directly.
    EXPECT_THAT(r.out, HasSubstr("  Targa: AB123CD  Km: 120000\n"));
    r = RunTrvctl({"journal", "--search", "ROSSI"});
    EXPECT_THAT(r.out, HasSubstr("Modificato #1"));
    EXPECT_THAT(r.out, HasSubstr("Riferimento cliente: Rossi 42"));

    for (const std::vector<std::string>& wrong :
         std::vector<std::vector<std::string>>{{"status", "--plate", "AB123CD"},
                                               {"journal", "--vin", "WVW"},
                                               {"read", "ori", original, "--km"}})
        EXPECT_EQ(RunTrvctl(wrong).status, 2) << wrong[0] << " " << wrong[1];
}

TEST_F(TrvctlJournal, SupportWritesOneZipIntoTheFolderEvenWithSettingsThatCannotBeRead) {
    // Leaves an entry in the journal for the bundle to carry. It has to run before the hive is
    // broken, because it needs the port mapping.
    ASSERT_EQ(RunTrvctl({"status"}).status, 0);
    CTempFolder::WriteFile(temp.Hive(), "broken\n");
    const std::string trace = temp.Write("link.log", "12:00:00.000 < 06 01 ** 7A\n").string();
    const TrvctlResult r = RunTrvctl({"support", File("bundles"), "--trace", trace, "--json"});
    // Stops here on failure, because listing a folder that does not exist would throw.
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::filesystem::path> written;
    for (const auto& file : std::filesystem::directory_iterator(File("bundles")))
        written.push_back(file.path());
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(written[0].filename().string().starts_with("TRV2004-support-"));
    EXPECT_EQ(written[0].extension(), ".zip");
    EXPECT_THAT(r.out, HasSubstr(R"("file":")" + written[0].string() + "\""));
    // Searching the raw bytes works for member names, which a zip holds as plain text, and for the
    // program line because its member is stored uncompressed.
    const std::string zip = CTempFolder::ReadFile(written[0]);
    EXPECT_THAT(zip, HasSubstr("traces/link.log"));
    EXPECT_THAT(zip, HasSubstr("journal.jsonl"));
    EXPECT_THAT(zip, HasSubstr("program: trvctl "));
}

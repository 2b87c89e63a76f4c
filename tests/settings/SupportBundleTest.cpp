/*
 * Checks the zip file a user can send for support: what goes in, what is left out and what is
 * blotted out. SetUp fills a temporary hive and journal, and Bundle writes the archive and returns
 * its members by name. The tests then look for texts that must be there and, above all, for the
 * access code, which must not be. Anything that cannot be read is to be mentioned in versions.txt
 * without making the bundle fail.
 */
#include "settings/SupportBundle.h"

#include "settings/Journal.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZipMembers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

JournalEntry Entry(const std::string& start, const std::string& file) {
    JournalEntry entry;
    entry.start = start;
    entry.operation = JournalOperations::Download;
    entry.file = file;
    return entry;
}

class SupportBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An access code of 4321 (0x10E1), in the key the program reads it from and in a copy elsewhere.
        CTempFolder::WriteFile(temp.Hive(), "REGEDIT4\n\n"
                                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Device]\n"
                                            "\"AccessCode\"=dword:000010e1\n"
                                            "\"LanguageClass\"=dword:00000002\n\n"
                                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Old]\n"
                                            "\"accesscode\"=\"4321\"\n");
        // The bundle leaves out old entries, so the recent one is dated by the clock at the time
        // of the run; a fixed date would grow old and fail the test one day.
        const std::time_t now = std::time(nullptr);
        char recent[32];
        std::strftime(recent, sizeof recent, "%Y-%m-%dT%H:%M:%S.000Z", std::gmtime(&now));
        ASSERT_TRUE(journal.Append(Entry("2020-01-02T08:00:00.000Z", "/officina/vecchia.ori")));
        ASSERT_TRUE(journal.Append(Entry(recent, "/officina/recente.ori")));
        sources.program = "TRV2004 1.2.3.4";
        sources.versions = {"Qt: 6.4.2"};
        // The target lies in a subfolder of its own, made here before anything is written to it.
        std::filesystem::create_directories(target.parent_path());
    }
    // Expects success, so it can be called only once in a test: a second bundle under the same
    // name is refused.
    std::map<std::string, std::string> Bundle() {
        const std::string error = WriteSupportBundle(target, journal, sources, false);
        EXPECT_EQ(error, "");
        return ZipMembers(CTempFolder::ReadFile(target));
    }

    // Must stay the first member, as journal and target are initialised from its paths and members
    // are made in the order of declaration.
    CTempFolder temp{CTempFolder::Settings};
    CJournal journal{temp.Path("journal")};
    SupportBundleSources sources;
    std::filesystem::path target = temp.Path("out") / SupportBundleName();
};

} // namespace

TEST_F(SupportBundleTest, GathersVersionsSettingsJournalAndTracesWithoutTheAccessCode) {
    std::string trace = "12:00:00.000 opened COM1\n";
    // A middle line of 5 MiB. The last 4 MiB of the trace begin inside it, so the cut has to move
    // on to the next line start, which leaves just the final line.
    trace += std::string(5 * 1024 * 1024, '.') + "\n12:00:01.000 > 02 05 ** ** 7A\n";
    // The second path names a file that does not exist. It gets a note in versions.txt but no
    // member of its own.
    sources.traces = {temp.Write("link.log", trace), temp.Path("never-written.log")};

    const std::map<std::string, std::string> members = Bundle();
    // The versions, one settings file, the journal and the one trace that could be read.
    ASSERT_EQ(members.size(), 4u);

    const std::string& versions = members.at("versions.txt");
    EXPECT_THAT(versions, HasSubstr("program: TRV2004 1.2.3.4\n"));
    EXPECT_THAT(versions, HasSubstr("Qt: 6.4.2\n"));
    EXPECT_THAT(versions, HasSubstr("system: "));
    EXPECT_THAT(versions, HasSubstr("never-written.log cannot be read"));

    const std::string& settings = members.at("settings/HKEY_LOCAL_MACHINE.reg");
    EXPECT_THAT(settings, HasSubstr("\"LanguageClass\"=dword:00000002"));
    // Both copies are masked, whatever the case of the name or the type of the value: the dword
    // has become a text as well.
    EXPECT_THAT(settings, HasSubstr("\"AccessCode\"=\"****\""));
    EXPECT_THAT(settings, HasSubstr("\"accesscode\"=\"****\""));
    // The code is looked for in both its forms, 10e1 as the dword had it and 4321 as the text had
    // it.
    EXPECT_THAT(settings, Not(HasSubstr("10e1")));
    EXPECT_THAT(settings, Not(HasSubstr("4321")));

    const std::string& entries = members.at("journal.jsonl");
    // The selected entries still form a complete journal, with the header on top.
    EXPECT_TRUE(entries.starts_with(CJournal::Header));
    EXPECT_THAT(entries, HasSubstr("recente.ori"));
    EXPECT_THAT(entries, Not(HasSubstr("vecchia.ori")));

    // The end of a long trace, from a whole line on.
    const std::string& kept = members.at("traces/link.log");
    EXPECT_LE(kept.size(), 4u * 1024 * 1024);
    EXPECT_TRUE(kept.ends_with("> 02 05 ** ** 7A\n"));
    EXPECT_THAT(kept, Not(HasSubstr("opened COM1")));
}

TEST_F(SupportBundleTest, SettingsThatCannotBeReadAreNamedAndAnOldBundleIsKept) {
    // The first line makes the hive unreadable, while the second still holds the code. The error
    // noted in versions.txt must therefore not quote the file.
    CTempFolder::WriteFile(temp.Hive(), "not a hive\n\"AccessCode\"=dword:000010e1\n");
    const std::map<std::string, std::string> members = Bundle();
    EXPECT_FALSE(members.contains("settings/HKEY_LOCAL_MACHINE.reg"));
    EXPECT_THAT(members.at("versions.txt"), HasSubstr("settings: "));
    EXPECT_THAT(members.at("versions.txt"), Not(HasSubstr("10e1")));

    // The bundle from above exists already and the last argument is false, so the call must report
    // an error and leave the file alone.
    EXPECT_NE(WriteSupportBundle(target, journal, sources, false), "");
    EXPECT_EQ(ZipMembers(CTempFolder::ReadFile(target)).size(), members.size());
}

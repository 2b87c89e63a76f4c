/*
 * Exercises the table of short file descriptions, an INI file in the TABELLE folder, by storing
 * through the functions under test and comparing the bytes on disk. A path yields both coordinates
 * of an entry: its extension picks the section and its file name, without the folder, is the key.
 * Refusals come back as a return value, some with a message caught by display, while a table that
 * cannot be written raises CSettingsError. OpenSystemTables has to run first, which SetUp does for
 * each SysTabTest case.
 */
#include "files/SysTab.h"
#include "settings/SettingsError.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;

namespace {

// The temporary folder is a member, so it exists before SetUp opens the tables. existedBefore
// starts as true, so the false expected on a first run can only come from OpenSystemTables.
class SysTabTest : public testing::Test {
protected:
    void SetUp() override { existedBefore = OpenSystemTables("\\TABELLE"); }
    std::filesystem::path Table() const { return temp.ProgramDir() / "TABELLE" / "SysTab.INI"; }

    CTempFolder temp{CTempFolder::Settings};
    ScriptedMessageDisplay display;
    bool existedBefore = true;
};

TEST(TableSectionForTest, SectionByUpperCasedExtension) {
    // Only the last extension counts, in either case: a.mod.bak goes to CA although .mod alone
    // means CO. A dot in a folder name does not count, and an unlisted or absent extension falls
    // back to CA.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Eprom\\car.DRV", "FS"},
        {"/srv/x.dru", "FS"},
        {"a.MEM", "MM"},
        {"/home/w/car.mod", "CO"},
        {"a.inc", "SI"},
        {"a.Dat", "SD"},
        {"a.INB", "SI"},
        {"a.dab", "SD"},
        {"a.inx", "SI"},
        {"a.DAX", "SD"},
        {"a.ori", "CA"},
        {"a.BIN", "CA"},
        {"a.DWL", "CA"},
        {"/srv/noext", "CA"},
        {"/srv/dir.mod/x", "CA"},
        {"a.mod.bak", "CA"},
        {"", "CA"},
        {"C:\\dir.mem\\x", "CA"},
    };
    for (const auto& [path, section] : cases)
        EXPECT_EQ(TableSectionFor(path), section) << path;
}

TEST_F(SysTabTest, FirstRunCreatesFolderAndTheFirstDescriptionTheFile) {
    EXPECT_FALSE(existedBefore);
    EXPECT_TRUE(std::filesystem::is_directory(temp.ProgramDir() / "TABELLE"));
    EXPECT_FALSE(std::filesystem::exists(Table()));
    EXPECT_EQ(StoreShortDescription("/home/w/Eprom/car.mod", "stage one"), 0);
    EXPECT_EQ(CTempFolder::ReadFile(Table()), "[CO]\ncar.mod=stage one\n");
    EXPECT_TRUE(OpenSystemTables("\\TABELLE"));
}

TEST_F(SysTabTest, DescriptionIsWrittenReplacedAndRemoved) {
    // Mixes a comment, a foreign section, CRLF line ends and a lower-case [co], all of which must
    // survive an edit. The new key has to join [co] rather than open a second [CO], and land
    // before the blank line that closes the section.
    CTempFolder::WriteFile(Table(), "; workshop tables\r\n[AZ]\r\nTitle=Dati utente sistema\r\n\r\n"
                                    "[co]\r\nother.MOD=kept\r\n\r\n[CA]\r\nx.ori=o\r\n");
    EXPECT_EQ(StoreShortDescription("/a/x.MOD", "stage one"), 0);
    EXPECT_EQ(CTempFolder::ReadFile(Table()),
              "; workshop tables\r\n[AZ]\r\nTitle=Dati utente sistema\r\n\r\n"
              "[co]\r\nother.MOD=kept\r\nx.MOD=stage one\r\n\r\n[CA]\r\nx.ori=o\r\n");
    // Same name in another folder: the same line.
    EXPECT_EQ(StoreShortDescription("/elsewhere/x.MOD", "stage two\nsecond line"), 0);
    // A line break inside a description is stored as a space, since a raw one would split the
    // entry into two INI lines.
    EXPECT_THAT(CTempFolder::ReadFile(Table()),
                HasSubstr("[co]\r\nother.MOD=kept\r\nx.MOD=stage two second line\r\n"));
    // An empty description means removal, and the table returns to exactly the bytes it started
    // with.
    EXPECT_EQ(StoreShortDescription("/a/x.MOD", ""), 0);
    EXPECT_EQ(CTempFolder::ReadFile(Table()), "; workshop tables\r\n[AZ]\r\nTitle=Dati utente sistema\r\n\r\n"
                                              "[co]\r\nother.MOD=kept\r\n\r\n[CA]\r\nx.ori=o\r\n");
    EXPECT_TRUE(display.Shown().empty());
}

TEST_F(SysTabTest, RefusedArguments) {
    // An empty section or key is refused silently, even with the last argument true. For an empty
    // value that argument decides: false stays silent, true reports the error.
    EXPECT_FALSE(WriteTableValue("", "k", "v", true));
    EXPECT_FALSE(WriteTableValue("CO", "", "v", true));
    EXPECT_FALSE(DeleteTableValue("", "k"));
    EXPECT_FALSE(DeleteTableValue("CO", ""));
    EXPECT_FALSE(WriteTableValue("CO", "k", "", false));
    EXPECT_TRUE(display.Shown().empty());
    EXPECT_FALSE(WriteTableValue("CO", "car.mod", "", true));
    EXPECT_EQ(display.Last().text, "Write table: error on CO/car.mod");
    EXPECT_EQ(display.Last().kind, 3);
    EXPECT_EQ(display.Last().buttons, 0);
    EXPECT_FALSE(std::filesystem::exists(Table()));
}

TEST_F(SysTabTest, EveryNameReadsBackAsItselfOrIsRefusedWithItsReason) {
    // Special characters are harmless where the INI syntax gives them no meaning, such as a "]" or
    // ";" inside the name. The accented name checks that UTF-8 bytes pass through unchanged.
    const std::string ordinary[] = {"a",       "x.ori",  "b].bin", "#x.bin", "Citt\xC3\xA0.ori",
                                    "a b.bin", "x;y.bin"};
    for (const std::string& name : ordinary) {
        EXPECT_EQ(StoreShortDescription("/srv/" + name, "d " + name), 0) << name;
        EXPECT_EQ(ReadTableValue(TableSectionFor(name), name), "d " + name);
    }
    // Each of these would read back as something else: "=" ends the key early, a leading ";" makes
    // a comment, a leading "[" a section, and outer blanks get trimmed. The name with line breaks
    // would even plant a [CA] header in the table.
    const std::string refused[] = {"a=b.bin",   ";x.bin",     "[x].bin",        "[open.bin",
                                   " lead.bin", "trail.bin ", "a\n[CA]\nb.mod", "tab\t.bin"};
    for (const std::string& name : refused) {
        const std::string before = CTempFolder::ReadFile(Table());
        EXPECT_EQ(StoreShortDescription("/srv/" + name, "x"), 1) << name;
        EXPECT_EQ(display.Last().text, "Write table: error on " + TableSectionFor(name) + "/" + name +
                                           ": a name holding \"=\" or a control character, or beginning with "
                                           "\";\", \"[\" or a blank, cannot be kept in " +
                                           Table().string());
        EXPECT_EQ(CTempFolder::ReadFile(Table()), before) << name;
        // Nothing of it can be in the table, so removing its description has nothing to do.
        EXPECT_EQ(StoreShortDescription("/srv/" + name, ""), 0) << name;
    }
    // Had a=b.bin been written as a line, it would parse as key a with a value starting b.bin, so
    // the entry stored earlier for a must still be intact.
    EXPECT_EQ(ReadTableValue("CA", "a"), "d a");
}

// On Linux a "\\" belongs to the name, and names that differ by case alone are two files: each keeps its own
// description, or the second is refused with the reason.
TEST_F(SysTabTest, NamesTheFileSystemKeepsApartAreKeptApart) {
    EXPECT_EQ(StoreShortDescription("/w/slash.bin", "plain"), 0);
    EXPECT_EQ(StoreShortDescription("/w/back\\slash.bin", "with a backslash"), 0);
    EXPECT_EQ(ReadTableValue("CA", "slash.bin"), "plain");
    EXPECT_EQ(ReadTableValue("CA", "back\\slash.bin"), "with a backslash");

    EXPECT_EQ(StoreShortDescription("/w/DUP.BIN", "upper"), 0);
    const std::string before = CTempFolder::ReadFile(Table());
    // Keys match without regard to case, so writing dup.bin would overwrite the line of DUP.BIN.
    // The store is refused instead, and the removal below must not delete that line either.
    EXPECT_EQ(StoreShortDescription("/w/dup.bin", "lower"), 1);
    EXPECT_EQ(display.Last().text, "Write table: error on CA/dup.bin: the name differs only in case from "
                                   "\"DUP.BIN\", another file whose description " +
                                       Table().string() + " keeps: it cannot keep both");
    EXPECT_EQ(StoreShortDescription("/w/dup.bin", ""), 0); // it has no description to remove
    EXPECT_EQ(CTempFolder::ReadFile(Table()), before);
    EXPECT_EQ(ReadTableValue("CA", "dup.bin"), std::nullopt);
    // The refusal depends on a difference in case; the identical spelling still replaces its own
    // description.
    EXPECT_EQ(StoreShortDescription("/w/DUP.BIN", "again"), 0);
    EXPECT_EQ(ReadTableValue("CA", "DUP.BIN"), "again");
}

TEST_F(SysTabTest, ALineThatIsNeitherSectionNorKeyStopsNothing) {
    // The third line opens a bracket and never closes it. It is kept as it stands and does not end
    // [CO], so b.mod is added after it and x.mod below it is still found and removed.
    CTempFolder::WriteFile(Table(), "[CO]\ncar.mod=kept\n[open.bin=old\nx.mod=y\n");
    EXPECT_EQ(StoreShortDescription("/a/b.mod", "new"), 0);
    EXPECT_EQ(StoreShortDescription("/a/x.mod", ""), 0);
    EXPECT_EQ(CTempFolder::ReadFile(Table()), "[CO]\ncar.mod=kept\n[open.bin=old\nb.mod=new\n");
    EXPECT_EQ(ReadTableValue("CO", "car.mod"), "kept");
}

TEST_F(SysTabTest, ReportWithoutKey) {
    ReportTableError("Write", "CO", "");
    EXPECT_EQ(display.Last().text, "Write table: error on CO");
}

TEST_F(SysTabTest, UnwritableTableIsNamedAndKept) {
    const std::string stored = "[CO]\ncar.mod=kept\n";
    CTempFolder::WriteFile(Table(), stored);
    std::filesystem::path blocker = Table();
    // The += changes blocker itself, so both this call and the next act on SysTab.INI.lock. A
    // folder under that name keeps the lock file from being opened, which makes the write fail
    // without touching the table.
    std::filesystem::remove(blocker += ".lock");
    std::filesystem::create_directory(blocker);
    try {
        StoreShortDescription("/a/b.mod", "new");
        ADD_FAILURE() << "no error for a table that cannot be written";
    } catch (const CSettingsError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Unable to write to " + Table().string()));
    }
    EXPECT_EQ(CTempFolder::ReadFile(Table()), stored);
}

} // namespace

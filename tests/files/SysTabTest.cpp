#include "files/SysTab.h"
#include "settings/SettingsError.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;

namespace {

class SysTabTest : public testing::Test {
protected:
    void SetUp() override { existedBefore = OpenSystemTables("\\TABELLE"); }
    std::filesystem::path Table() const { return temp.ProgramDir() / "TABELLE" / "SysTab.INI"; }

    CTempFolder temp{CTempFolder::Settings};
    ScriptedMessageDisplay display;
    bool existedBefore = true;
};

TEST(TableSectionForTest, SectionByUpperCasedExtension) {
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
    CTempFolder::WriteFile(Table(), "; workshop tables\r\n[AZ]\r\nTitle=Dati utente sistema\r\n\r\n"
                                    "[co]\r\nother.MOD=kept\r\n\r\n[CA]\r\nx.ori=o\r\n");
    EXPECT_EQ(StoreShortDescription("C:\\a\\x.MOD", "stage one"), 0);
    EXPECT_EQ(CTempFolder::ReadFile(Table()),
              "; workshop tables\r\n[AZ]\r\nTitle=Dati utente sistema\r\n\r\n"
              "[co]\r\nother.MOD=kept\r\nx.MOD=stage one\r\n\r\n[CA]\r\nx.ori=o\r\n");
    // Same name in another folder, any letter case: the same line.
    EXPECT_EQ(StoreShortDescription("/elsewhere/X.mod", "stage two\nsecond line"), 0);
    EXPECT_THAT(CTempFolder::ReadFile(Table()),
                HasSubstr("[co]\r\nother.MOD=kept\r\nX.mod=stage two second line\r\n"));
    EXPECT_EQ(StoreShortDescription("C:\\a\\x.MOD", ""), 0);
    EXPECT_EQ(CTempFolder::ReadFile(Table()), "; workshop tables\r\n[AZ]\r\nTitle=Dati utente sistema\r\n\r\n"
                                              "[co]\r\nother.MOD=kept\r\n\r\n[CA]\r\nx.ori=o\r\n");
    EXPECT_TRUE(display.Shown().empty());
}

TEST_F(SysTabTest, RefusedArguments) {
    EXPECT_FALSE(WriteTableValue("", "k", "v", true));
    EXPECT_FALSE(WriteTableValue("CO", "", "v", true));
    EXPECT_FALSE(DeleteTableValue("", "k"));
    EXPECT_FALSE(DeleteTableValue("CO", ""));
    // A file name with a line break would put lines of its own into the table.
    EXPECT_EQ(StoreShortDescription("/srv/a\n[CA]\nb.mod", "x"), 1);
    EXPECT_TRUE(display.Shown().empty());
    EXPECT_FALSE(WriteTableValue("CO", "k", "", false));
    EXPECT_TRUE(display.Shown().empty());
    EXPECT_FALSE(WriteTableValue("CO", "car.mod", "", true));
    EXPECT_EQ(display.Last().text, "Write table: error on CO/car.mod");
    EXPECT_EQ(display.Last().kind, 3);
    EXPECT_EQ(display.Last().buttons, 0);
    EXPECT_FALSE(std::filesystem::exists(Table()));
}

TEST_F(SysTabTest, ReportWithoutKey) {
    ReportTableError("Write", "CO", "");
    EXPECT_EQ(display.Last().text, "Write table: error on CO");
}

TEST_F(SysTabTest, UnwritableOrMalformedTableIsNamedAndKept) {
    const std::string malformed = "[CO]\ncar.mod=kept\n[SD\nx=y\n";
    CTempFolder::WriteFile(Table(), malformed);
    try {
        StoreShortDescription("/a/b.mod", "new");
        ADD_FAILURE() << "wrote into a malformed table";
    } catch (const CSettingsError& e) {
        EXPECT_THAT(e.what(), HasSubstr(Table().string() + ", line 3"));
    }
    EXPECT_EQ(StoreShortDescription("/a/car.mod", ""), 1);
    EXPECT_EQ(CTempFolder::ReadFile(Table()), malformed);

    const std::string stored = "[CO]\ncar.mod=kept\n";
    CTempFolder::WriteFile(Table(), stored);
    std::filesystem::path blocker = Table();
    std::filesystem::create_directory(blocker += ".tmp");
    try {
        StoreShortDescription("/a/b.mod", "new");
        ADD_FAILURE() << "no error for a table that cannot be written";
    } catch (const CSettingsError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Unable to write to " + Table().string()));
    }
    EXPECT_EQ(CTempFolder::ReadFile(Table()), stored);
}

} // namespace

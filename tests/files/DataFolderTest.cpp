/*
 * Checks where tables and descriptions are read and written, depending on whether the program
 * folder can be written. A writable folder keeps everything beside the program; otherwise writes
 * go to the user's data folder and the shipped files serve as the source until the user has a
 * copy. The fixture builds a temporary program folder with shipped files, and tests that need it
 * read-only lock it before they open the tables. Folder and writability settings are shared by the
 * whole process, so they are put back afterwards.
 */
#include "base/DataFolder.h"
#include "base/FolderAccess.h"
#include "base/ProgramFolder.h"
#include "files/ExtDescription.h"
#include "files/SysTab.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A program folder as a package installs it: shipped tables and descriptions, then no write permission.
class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        CTempFolder::WriteFile(Shipped("TABELLE/SysTab.INI"),
                               "; shipped\r\n[CO]\r\nbase.mod=from the maker\r\n");
        CTempFolder::WriteFile(Shipped("FileDesc/base.mod"), "shipped text\r\n");
        // One test gives the user a file of this name too, while base.mod exists only as shipped.
        CTempFolder::WriteFile(Shipped("FileDesc/both.mod"), "shipped text\r\n");
    }
    void TearDown() override {
        // Write permission has to return before the temporary folder can be emptied and removed.
        fs::permissions(temp.ProgramDir(), fs::perms::owner_all);
        // An empty optional takes back the forced answer, so the next test sees the folder's real
        // state.
        SetProgramFolderWritable(std::nullopt);
    }

    void MakeProgramFolderReadOnly() {
        // Execute permission stays because without it the files inside could not be reached, let
        // alone read.
        fs::permissions(temp.ProgramDir(), fs::perms::owner_read | fs::perms::owner_exec);
        // Permissions do not bind root, so a test run as root is told.
        if (::geteuid() == 0)
            SetProgramFolderWritable(false);
    }
    fs::path Shipped(const std::string& relative) const { return temp.ProgramDir() / relative; }
    fs::path Own(const std::string& relative) const {
        return temp.DataHome() / "BRUMANTIS/TRV2004" / relative;
    }

    CTempFolder temp{CTempFolder::Settings};
    ScriptedMessageDisplay display;
};

TEST_F(DataFolderTest, AWritableProgramFolderKeepsTheDataBesideTheProgram) {
    EXPECT_TRUE(ProgramFolderWritable());
    EXPECT_EQ(DataFolder("TABELLE"), temp.ProgramDir() / "TABELLE");
    ASSERT_TRUE(OpenSystemTables("\\TABELLE"));
    // Only the file name becomes the key: /w/car.mod is stored as car.mod. The new row goes to the
    // end of the section, and the comment and older row are kept.
    EXPECT_EQ(StoreShortDescription("/w/car.mod", "stage one"), 0);
    EXPECT_EQ(CTempFolder::ReadFile(Shipped("TABELLE/SysTab.INI")),
              "; shipped\r\n[CO]\r\nbase.mod=from the maker\r\ncar.mod=stage one\r\n");
    EXPECT_EQ(SaveExtDescription(ExtDescFolder(), "car.mod", "mine"), "");
    EXPECT_EQ(CTempFolder::ReadFile(Shipped("FileDesc/car.mod")), "mine\r\n");
    // Nothing may be created in the user's folder while the program folder is in use.
    EXPECT_FALSE(fs::exists(temp.DataHome() / "BRUMANTIS"));
}

TEST_F(DataFolderTest, AReadOnlyProgramFolderSendsTheDataToTheUsersFolder) {
    MakeProgramFolderReadOnly();
    EXPECT_FALSE(ProgramFolderWritable());
    EXPECT_EQ(UserDataFolder(), temp.DataHome() / "BRUMANTIS/TRV2004");

    // The user's table starts from the shipped one, which stays as it was.
    ASSERT_TRUE(OpenSystemTables("\\TABELLE"));
    EXPECT_EQ(StoreShortDescription("/w/car.mod", "stage one"), 0);
    EXPECT_EQ(CTempFolder::ReadFile(Own("TABELLE/SysTab.INI")),
              "; shipped\r\n[CO]\r\nbase.mod=from the maker\r\ncar.mod=stage one\r\n");
    EXPECT_EQ(CTempFolder::ReadFile(Shipped("TABELLE/SysTab.INI")),
              "; shipped\r\n[CO]\r\nbase.mod=from the maker\r\n");

    // Descriptions: the shipped one is read until the user has one; the folder is made on first use.
    EXPECT_EQ(LoadExtDescription("base.mod"), "shipped text");
    EXPECT_EQ(SaveExtDescription(ExtDescFolder(), "car.mod", "mine\nmore"), "");
    // Line feeds become CR LF in the file and the last line gets an ending; loading turns this
    // back into the text that was saved.
    EXPECT_EQ(CTempFolder::ReadFile(Own("FileDesc/car.mod")), "mine\r\nmore\r\n");
    EXPECT_EQ(LoadExtDescription("car.mod"), "mine\nmore");
    EXPECT_FALSE(fs::exists(Shipped("FileDesc/car.mod")));
}

TEST_F(DataFolderTest, TheUsersCopyTakesPrecedence) {
    MakeProgramFolderReadOnly();
    // This table lacks the shipped base.mod row, and the result below lacks it as well: an
    // existing user table is used alone and not merged with the shipped one.
    CTempFolder::WriteFile(Own("TABELLE/SysTab.INI"), "[CO]\r\nown.mod=mine\r\n");
    CTempFolder::WriteFile(Own("FileDesc/both.mod"), "own text\r\n");

    ASSERT_TRUE(OpenSystemTables("\\TABELLE"));
    EXPECT_EQ(StoreShortDescription("/w/car.mod", "stage one"), 0);
    EXPECT_EQ(CTempFolder::ReadFile(Own("TABELLE/SysTab.INI")),
              "[CO]\r\nown.mod=mine\r\ncar.mod=stage one\r\n");
    EXPECT_EQ(LoadExtDescription("both.mod"), "own text");
    // The choice is made for each file, so one folder name can lead to the user's copy of one
    // description and the shipped copy of another.
    EXPECT_EQ(DataFileToRead("FileDesc", "both.mod"), Own("FileDesc/both.mod"));
    EXPECT_EQ(DataFileToRead("FileDesc", "base.mod"), Shipped("FileDesc/base.mod"));
}

// Root may write anywhere: an installed program's folder must still take nothing of a user's.
TEST_F(DataFolderTest, SystemFoldersTakeNoDataWhoeverRuns) {
    // The last two spellings need more than a plain text comparison: one ends in a slash, the
    // other leads back to /usr through a parent step.
    for (const char* folder : {"/usr/lib/trv2004", "/usr", "/usr/local/lib/trv2004/", "/usr/../usr/lib"})
        EXPECT_TRUE(IsSystemFolder(folder)) << folder;
    EXPECT_FALSE(IsSystemFolder(temp.ProgramDir()));
    // Only root can give a folder to another user. Such a folder counts as a system folder even
    // though it lies in the temporary tree.
    if (::geteuid() == 0) {
        const fs::path others = temp.Root() / "others";
        fs::create_directory(others);
        ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
        EXPECT_TRUE(IsSystemFolder(others));
    }
    SetProgramFolder("/usr/lib");
    EXPECT_FALSE(ProgramFolderWritable());
    // The program folder is a shared setting, so /usr/lib must not stay in force for later tests.
    SetProgramFolder(temp.ProgramDir());
}

TEST_F(DataFolderTest, XdgDataHomeDefaultsToTheHomeFolder) {
    temp.SetEnv("HOME", temp.Root());
    // Neither value is an absolute path, so both lead to .local/share under HOME, which is set to
    // the temporary root to keep the real home folder out of the test.
    for (const char* value : {"", "relative/path"}) {
        temp.SetEnv("XDG_DATA_HOME", value);
        EXPECT_EQ(UserDataFolder(), temp.Root() / ".local/share/BRUMANTIS/TRV2004") << value;
    }
}

} // namespace

/*
 * Exercises CAppRegistry, which keeps registry-like keys and values in a text file in REGEDIT4
 * format, here inside a temporary folder. The Ensure calls create a missing key or value and
 * return what is stored, while the Write calls need a key that already exists. The tests compare
 * the file's exact text after such calls and the messages of the CSettingsError thrown for
 * missing, mistyped, malformed or unwritable data. The last two tests build their own environment
 * to check where the file is placed.
 */
#include "settings/AppRegistry.h"
#include "base/StringTable.h"
#include "settings/SettingsError.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The header line of the LastData key, with its line end, for building hive texts and expected
// contents.
const char* const kKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\LastData]\n";

// The message of the CSettingsError that `operation` throws.
template <typename Operation> std::string ErrorOf(Operation operation) {
    // Only CSettingsError is caught; an exception of another type leaves this function and fails
    // the test.
    try {
        operation();
    } catch (const CSettingsError& e) {
        return e.what();
    }
    // A text that none of the expected messages matches, so an operation that wrongly succeeds
    // fails the comparison.
    return "(no error)";
}

class AppRegistryTest : public testing::Test {
protected:
    // Declared before the registry, so the temporary settings folder is in place when the registry
    // is constructed and is destroyed after it.
    CTempFolder temp{CTempFolder::Settings};
    CAppRegistry registry;
};

TEST_F(AppRegistryTest, EnsureCreatesKeyAndNeverOverwrites) {
    EXPECT_EQ(registry.EnsureInteger("LastData", "SelOriIdx", 0), 0);
    // The stored 0 counts as present, so the default 5 is neither written nor returned.
    EXPECT_EQ(registry.EnsureInteger("LastData", "SelOriIdx", 5), 0);
    EXPECT_EQ(registry.ReadInteger("LastData", "SelOriIdx"), 0);

    registry.EnsureString("Path", "Originali", "");
    // An empty string is a present value too: "/srv" must not replace it.
    registry.EnsureString("Path", "Originali", "/srv");
    EXPECT_EQ(registry.ReadString("Path", "Originali"), "");
    EXPECT_EQ(CTempFolder::ReadFile(temp.Hive()),
              std::string("REGEDIT4\n\n") + kKey +
                  "\"SelOriIdx\"=dword:00000000\n\n"
                  "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Path]\n"
                  "\"Originali\"=\"\"\n\n");
}

TEST_F(AppRegistryTest, MinusOneIsAllBitsSet) {
    registry.EnsureInteger("LastData", "OpenFileTop", 0);
    registry.WriteInteger("LastData", "OpenFileTop", -1);
    // The 32 bits of -1 are stored as ffffffff and have to come back as -1, not as 4294967295.
    EXPECT_THAT(CTempFolder::ReadFile(temp.Hive()), HasSubstr("\"OpenFileTop\"=dword:ffffffff\n"));
    EXPECT_EQ(registry.ReadInteger("LastData", "OpenFileTop"), -1);
}

TEST_F(AppRegistryTest, MissingValues) {
    // A missing string reads as empty and a missing integer throws; reading does not create the
    // file either.
    EXPECT_EQ(registry.ReadString("Path", "Originali"), "");
    EXPECT_FALSE(std::filesystem::exists(temp.Hive()));
    EXPECT_THAT(ErrorOf([&] { registry.ReadInteger("LastData", "SelOriIdx"); }),
                StartsWith("Failed to get data for 'SelOriIdx' (" + temp.Hive().string()));
    // Writing opens the subkey without creating it.
    EXPECT_THAT(ErrorOf([&] { registry.WriteInteger("LastData", "SelOriIdx", 1); }),
                StartsWith("Failed to set data for 'SelOriIdx'"));
    EXPECT_THAT(ErrorOf([&] { registry.WriteString("Path", "Originali", "/x"); }),
                StartsWith("Failed to set data for 'Originali'"));
}

TEST_F(AppRegistryTest, WrongTypeNamesValueAndFile) {
    // Each value has the type the other reader expects: a quoted "80" for the integer, a dword for
    // the string.
    CTempFolder::WriteFile(temp.Hive(), std::string("REGEDIT4\n") + kKey +
                                            "\"OpenFileTop\"=\"80\"\n\"Text\"=dword:00000001\n");
    EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("LastData", "OpenFileTop"); }),
              LoadStr(IdSettingsWrongType) + " 'OpenFileTop' (" + temp.Hive().string() + ")");
    EXPECT_EQ(ErrorOf([&] { registry.ReadString("LastData", "Text"); }),
              LoadStr(IdSettingsWrongType) + " 'Text' (" + temp.Hive().string() + ")");
}

TEST_F(AppRegistryTest, MalformedHiveIsReportedAndKept) {
    const std::string broken = std::string("REGEDIT4\n") + kKey + "\"SelOriIdx\"=dword:00000003\nnonsense\n";
    CTempFolder::WriteFile(temp.Hive(), broken);
    // The file's own message, whichever operation met it: no operation's text in front.
    const std::string message = LoadStr(IdSettingsUnreadable) + " \"" + temp.Hive().string() + "\", " +
                                LoadStr(IdSettingsLine) + " 4: " + LoadStr(IdHiveBadValueLine);
    EXPECT_EQ(ErrorOf([&] { registry.ReadString("LastData", "X"); }), message);
    // SelOriIdx itself is well formed and stands before the bad line, yet reading it fails: one
    // bad line makes the whole file unreadable.
    EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("LastData", "SelOriIdx"); }), message);
    EXPECT_EQ(ErrorOf([&] { registry.EnsureInteger("LastData", "SelModIdx", 1); }), message);
    EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("LastData", "SelOriIdx", 1); }), message);
    EXPECT_EQ(CTempFolder::ReadFile(temp.Hive()), broken);
}

TEST_F(AppRegistryTest, UnwritableStoreIsReportedAndKept) {
    const std::string stored = std::string("REGEDIT4\n\n") + kKey + "\"SelOriIdx\"=dword:00000003\n\n";
    CTempFolder::WriteFile(temp.Hive(), stored);
    // A folder in the way of the lock file makes every write fail, for root too.
    std::filesystem::path blocker = temp.Hive();
    // The += changes blocker itself, so from here on it names the hive's path with .lock appended.
    std::filesystem::create_directory(blocker += ".lock");
    EXPECT_THAT(ErrorOf([&] { registry.WriteInteger("LastData", "SelOriIdx", 1); }),
                StartsWith("Failed to set data for 'SelOriIdx': Unable to write to " + temp.Hive().string()));
    // The Flag key is not in the file, so ensuring its value has to write and fails at creating
    // the key.
    EXPECT_THAT(ErrorOf([&] { registry.EnsureInteger("Flag", "Reset Counter", 0); }),
                StartsWith("Failed to create key HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Flag: "
                           "Unable to write to " +
                           temp.Hive().string()));
    // A value already present needs no write.
    EXPECT_NO_THROW(registry.EnsureInteger("LastData", "SelOriIdx", 0));
    EXPECT_EQ(CTempFolder::ReadFile(temp.Hive()), stored);
}

TEST(AppRegistryFolderTest, FolderThatCannotBeCreatedIsNamed) {
    CTempFolder temp{CTempFolder::Settings};
    CTempFolder::WriteFile(temp.Root() / "plain-file", "");
    // The configuration home is now a plain file, in which no folder can be created whatever the
    // user's rights.
    temp.SetEnv("XDG_CONFIG_HOME", temp.Root() / "plain-file");
    CAppRegistry registry;
    EXPECT_THAT(ErrorOf([&] { registry.EnsureInteger("LastData", "SelOriIdx", 0); }),
                StartsWith("Failed to create key HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\LastData: "
                           "Unable to create the "
                           "folder " +
                           (temp.Root() / "plain-file" / "BRUMANTIS").string()));
}

TEST(AppRegistryFolderTest, ConfigHomeDefaultsToDotConfig) {
    CTempFolder temp{CTempFolder::Settings};
    temp.SetEnv("HOME", temp.Root());
    // An empty or relative XDG_CONFIG_HOME counts as unset, so both rounds must end at .config
    // under HOME.
    for (const char* configHome : {"", "relative/ignored"}) {
        temp.SetEnv("XDG_CONFIG_HOME", configHome);
        EXPECT_EQ(CAppRegistry().File(), temp.Root() / ".config" / "BRUMANTIS" / "HKEY_LOCAL_MACHINE.reg");
    }
}

} // namespace

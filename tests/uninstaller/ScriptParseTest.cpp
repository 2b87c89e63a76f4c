#include "FakePlatform.h"

#include "uninstaller/PathRules.h"
#include "uninstaller/ScriptLists.h"
#include "uninstaller/SelfRemovalBatch.h"
#include "uninstaller/UninstallScript.h"
#include "uninstaller/WininitEdit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>

using testing::ElementsAre;
using testing::IsEmpty;
using Paths = std::vector<std::string>;

namespace {

CFakePlatform PosixPlatform() {
    CFakePlatform platform;
    platform.kind = 0;
    platform.style = EPathStyle::Posix;
    platform.ownPath = "/opt/trv/uninstaller";
    platform.windows.reset();
    platform.fonts = "/home/u/.local/share/fonts";
    platform.temp = "/tmp/";
    platform.currentVersion.clear();
    return platform;
}

std::vector<char> ScriptWith(const std::string& fileList) {
    ScriptTexts texts;
    texts.title = "Disinstallazione";
    texts.restartText = "Riavviare?";
    return WriteUninstallScript(0, 0, fileList, texts);
}

// The paths to remove, then those refused for reaching outside their folder, marked "refused:".
Paths RemovalListOf(const std::string& fileList, CFakePlatform platform) {
    auto script = ParseUninstallScript(ScriptWith(fileList), platform);
    EXPECT_TRUE(script.has_value());
    if (!script)
        return Paths{"<rejected>"};
    Paths paths = script->RemovalList;
    for (const std::string& refused : script->Refused)
        paths.push_back("refused:" + refused);
    return paths;
}

// Each case names itself, so that one can be chosen by name (ctest -R, --gtest_filter).
template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

struct EntryCase {
    const char* name;
    int kind;
    std::string fileList;
    Paths expected;
};

class WindowsEntries : public testing::TestWithParam<EntryCase> {};

TEST_P(WindowsEntries, ResolveToTheirAbsolutePaths) {
    CFakePlatform platform;
    platform.kind = GetParam().kind;
    EXPECT_EQ(RemovalListOf(GetParam().fileList, platform), GetParam().expected) << GetParam().fileList;
}

const std::string Fields = "C:\\P\\OLD.DLL;1;2;3;C:\\NT\\OLD.DLL;;C:\\95\\OLD.DLL|";
const std::string Long = std::string(251, 'x');

INSTANTIATE_TEST_SUITE_P(
    Table, WindowsEntries,
    testing::Values(
        EntryCase{"EmptyList", 3, "", {}}, EntryCase{"UnterminatedEntryIsIgnored", 3, "a|b", {"C:\\Prog\\a"}},
        EntryCase{"RelativeNamesInTheInstallFolder", 3, "a|b|", {"C:\\Prog\\a", "C:\\Prog\\b"}},
        EntryCase{"NtTakesItsField", 3, Fields, {"refused:C:\\NT\\OLD.DLL"}},
        EntryCase{"EmptyWin98FieldTakesTheFirst", 2, Fields, {"refused:C:\\P\\OLD.DLL"}},
        EntryCase{"Win95TakesItsField", 1, Fields, {"refused:C:\\95\\OLD.DLL"}},
        EntryCase{"KindZeroTakesTheFirstField", 0, Fields, {"refused:C:\\P\\OLD.DLL"}},
        EntryCase{"FiveFieldsTakeTheFirst", 3, "C:\\P\\A.DLL;1;2;3;C:\\NT\\A.DLL|", {"refused:C:\\P\\A.DLL"}},
        EntryCase{"ThreeFieldsTakeTheFirst", 3, "C:\\P\\A.DLL;1;2|", {"refused:C:\\P\\A.DLL"}},
        EntryCase{"Win98TakesItsField", 2, "C:\\P\\B.DLL;1;2;3;;C:\\98\\B.DLL;|", {"refused:C:\\98\\B.DLL"}},
        EntryCase{"SixFieldsTakeTheFirst", 2, "C:\\P\\B.DLL;1;2;3;;C:\\98\\B.DLL|", {"refused:C:\\P\\B.DLL"}},
        EntryCase{"EmptyWin95FieldTakesTheFirst", 1, "C:\\P\\C.DLL;1;2;3;;;|", {"refused:C:\\P\\C.DLL"}},
        EntryCase{"BareNameInTheInstallFolder", 3, "README.TXT|", {"C:\\Prog\\README.TXT"}},
        EntryCase{"ShareAndOtherDriveRefused",
                  3,
                  "\\\\SRV\\SHARE\\F.TXT|D:\\A.TXT|",
                  {"refused:\\\\SRV\\SHARE\\F.TXT", "refused:D:\\A.TXT"}},
        EntryCase{"PlaceholdersIgnoreCase",
                  3,
                  "<iNsTaLlFoLdEr>\\X|<INSTALLFOLDER>\\Y|",
                  {"C:\\Prog\\X", "C:\\Prog\\Y"}},
        EntryCase{
            "InstallFolderAndExe", 3, "<InstallFolder>|<Exe>\\Sub\\Z|", {"C:\\Prog", "C:\\Prog\\Sub\\Z"}},
        EntryCase{"UnknownPlaceholderIsTheInstallFolder", 3, "<Bogus>\\X|", {"C:\\Prog\\X"}},
        EntryCase{"Win95SystemFolders",
                  1,
                  "<Sys>\\X.DLL|<Sys32>\\X.DLL|",
                  {"C:\\WINDOWS\\System\\X.DLL", "C:\\WINDOWS\\System32\\X.DLL"}},
        EntryCase{"NtSystemAndWindowsFolders",
                  3,
                  "<Sys>\\X.DLL|<Win>\\W.INI|",
                  {"C:\\WINDOWS\\System\\X.DLL", "C:\\WINDOWS\\W.INI"}},
        EntryCase{"AutosysOnWin95", 1, "<Autosys>\\A.DLL|", {"C:\\WINDOWS\\System\\A.DLL"}},
        EntryCase{"AutosysOnWin98", 2, "<Autosys>\\A.DLL|", {"C:\\WINDOWS\\System\\A.DLL"}},
        EntryCase{"AutosysOnNt", 3, "<Autosys>\\A.DLL|", {"C:\\WINDOWS\\System32\\A.DLL"}},
        EntryCase{"TempAndFonts",
                  3,
                  "<WinTemp>\\A.TMP|<Fonts>\\F.TTF|",
                  {"C:\\TEMP\\A.TMP", "C:\\WINDOWS\\Fonts\\F.TTF"}},
        EntryCase{"ProgramFilesButNotCommonFiles",
                  3,
                  "<ProgramFiles>\\T\\a|<CommonFiles>\\x|",
                  {"C:\\Program Files\\T\\a"}},
        EntryCase{"OverlongEntryIsCut", 3, Long + "|" + Long + "y|", {"C:\\Prog\\" + Long}}),
    CaseName<EntryCase>);

TEST(PlaceholderFallbacks, FollowTheirFolders) {
    CFakePlatform platform;
    platform.fonts.reset();
    platform.temp.reset();
    EXPECT_EQ(RemovalListOf("<Fonts>\\F.TTF|<WinTemp>\\A.TMP|", platform),
              (Paths{"C:\\WINDOWS\\Fonts\\F.TTF", "C:\\Prog\\A.TMP"}));
    platform.currentVersion["ProgramFilesDir"] = "";
    EXPECT_THAT(RemovalListOf("<ProgramFiles>\\T\\a|", platform), IsEmpty());
}

TEST(PosixEntries, UseTheirFoldersOrAreSkipped) {
    EXPECT_EQ(RemovalListOf("TRV\\a.dat|/etc/x|<InstallFolder>\\TABELLE\\|<WinTemp>\\A.TMP|<Fonts>\\F.TTF|",
                            PosixPlatform()),
              (Paths{"/opt/trv/TRV/a.dat", "/opt/trv/TABELLE/", "/tmp/A.TMP",
                     "/home/u/.local/share/fonts/F.TTF", "refused:/etc/x"}));
    // No Windows folder, no drives, no network paths: never guessed at, never taken relative.
    EXPECT_THAT(
        RemovalListOf("<Win>\\a|<Sys>\\a|<Sys32>\\a|<Autosys>\\a|D:\\A.TXT|\\\\S\\H\\F|<CommonFiles>\\c|",
                      PosixPlatform()),
        IsEmpty());
    auto noFonts = PosixPlatform();
    noFonts.fonts.reset();
    EXPECT_THAT(RemovalListOf("<Fonts>\\F.TTF|", noFonts), IsEmpty());
}

TEST(HostileEntries, NothingOutsideItsFolderIsRemoved) {
    const struct {
        EPathStyle style;
        std::string fileList;
        Paths expected;
    } cases[] = {
        {EPathStyle::Windows, "..\\OTHER\\keep.txt|", {"refused:C:\\Prog\\..\\OTHER\\keep.txt"}},
        {EPathStyle::Windows,
         "a\\..\\..\\x|.|..|",
         {"refused:C:\\Prog\\a\\..\\..\\x", "refused:C:\\Prog\\.", "refused:C:\\Prog\\.."}},
        {EPathStyle::Windows,
         "a/../../x|... |<Exe>\\..|<Sys>\\..\\x|",
         {"refused:C:\\Prog\\a/../../x", "refused:C:\\Prog\\... ", "refused:C:\\Prog\\..",
          "refused:C:\\WINDOWS\\System\\..\\x"}},
        {EPathStyle::Windows,
         "<InstallFolder>\\C:\\x|c:\\prog\\IN.TXT|C:\\Prog2\\x|",
         {"c:\\prog\\IN.TXT", "refused:C:\\Prog\\C:\\x", "refused:C:\\Prog2\\x"}},
        {EPathStyle::Posix,
         "..\\OTHER\\keep.txt|/opt/trv/in|/opt/trvx|<WinTemp>\\..\\..\\etc|./x|",
         {"/opt/trv/in", "refused:/opt/trv/../OTHER/keep.txt", "refused:/opt/trvx", "refused:/tmp/../../etc",
          "refused:/opt/trv/./x"}},
        {EPathStyle::Posix, "a..b|...|.hidden|", {"/opt/trv/a..b", "/opt/trv/...", "/opt/trv/.hidden"}},
    };
    for (const auto& c : cases) {
        CFakePlatform platform = c.style == EPathStyle::Posix ? PosixPlatform() : CFakePlatform();
        EXPECT_EQ(RemovalListOf(c.fileList, platform), c.expected) << c.fileList;
    }
}

TEST(ScriptLayout, ReadsFlagsAndTextsInOrder) {
    ScriptTexts texts;
    for (std::size_t i = 0; auto* text : texts.InOrder())
        *text = "t" + std::to_string(i++);
    CFakePlatform platform;
    const auto script = ParseUninstallScript(WriteUninstallScript(1, 0x01020304, "", texts), platform);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->allUsers, 1u);
    EXPECT_EQ(script->restart, 0x01020304u);
    EXPECT_THAT(script->RemovalList, IsEmpty());
    EXPECT_EQ(script->texts.registryList, "t0");
    EXPECT_EQ(script->texts.title, "t6");
    EXPECT_EQ(script->texts.restartText, "t11");
}

TEST(ScriptLayout, RejectsEveryTruncationAndSurvivesRandomBytes) {
    CFakePlatform platform;
    const auto whole = ScriptWith("a|<Sys>\\b|");
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(ParseUninstallScript({whole.begin(), whole.begin() + static_cast<long>(size)}, platform))
            << size;
    EXPECT_TRUE(ParseUninstallScript(whole, platform));

    std::mt19937 random(2004);
    for (int round = 0; round < 500; ++round) {
        std::vector<char> bytes(random() % 64);
        for (char& byte : bytes)
            byte = static_cast<char>(random() % 4 == 0 ? 0 : random() % 256);
        if (const auto script = ParseUninstallScript(bytes, platform)) {
            EXPECT_LE(script->texts.restartText.size(), bytes.size());
        }
    }
}

TEST(ScriptLists, RegistryEntriesKeepOnlyWellFormedOnes) {
    const auto entries =
        ParseRegistryList("HKEY_LOCAL_MACHINE\\SOFTWARE\\B\\T;|hkey_current_user\\Software\\X;Val|"
                          "HKEY_FOO\\a;|NOSEMI\\a|HKEY_USERS;x\\y|HKEY_CLASSES_ROOT\\.trv;|"
                          "HKEY_DYN_DATA\\tail;");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].root, "HKEY_LOCAL_MACHINE");
    EXPECT_EQ(entries[0].subkey, "SOFTWARE\\B\\T");
    EXPECT_EQ(entries[0].value, "");
    EXPECT_EQ(entries[1].root, "HKEY_CURRENT_USER");
    EXPECT_EQ(entries[1].value, "Val");
    EXPECT_EQ(entries[2].subkey, ".trv");
}

TEST(ScriptLists, ShortcutNamesNeedTheirSemicolon) {
    EXPECT_THAT(ShortcutNames("TRV2004;Sub\\Guida;Orphan"), ElementsAre("TRV2004", "Sub\\Guida"));
    EXPECT_THAT(ShortcutNames(""), IsEmpty());
}

TEST(ScriptLocation, ReplacesOnlyTheFileNamesExtension) {
    EXPECT_EQ(ScriptPathFor(EPathStyle::Windows, "C:\\P\\Uninst.exe"), "C:\\P\\Uninst.dat");
    EXPECT_EQ(ScriptPathFor(EPathStyle::Posix, "/opt/trv/un.bin"), "/opt/trv/un.dat");
    EXPECT_EQ(ScriptPathFor(EPathStyle::Posix, "/opt/trv-1.0/uninstaller"), "/opt/trv-1.0/uninstaller.dat");
}

TEST(SelfRemovalBatch, HoldsItsFiveLines) {
    EXPECT_EQ(SelfRemovalBatchText("C:\\Prog\\Uninst.exe", "C:\\Prog"),
              ":Repeat\r\ndel \"C:\\Prog\\Uninst.exe\"\r\nif exist \"C:\\Prog\\Uninst.exe\" goto Repeat\r\n"
              "rmdir \"C:\\Prog\"\r\ndel \"\\tsremov.bat\"\r\n");
    // A percent sign in a folder name is not expanded by cmd.
    EXPECT_EQ(
        SelfRemovalBatchText("C:\\100%PATH%\\U.exe", "C:\\100%PATH%"),
        ":Repeat\r\ndel \"C:\\100%%PATH%%\\U.exe\"\r\nif exist \"C:\\100%%PATH%%\\U.exe\" goto Repeat\r\n"
        "rmdir \"C:\\100%%PATH%%\"\r\ndel \"\\tsremov.bat\"\r\n");
}

struct WininitCase {
    const char* name;
    std::string before;
    std::optional<std::string> path;
    std::string after;
};

class WininitEdit : public testing::TestWithParam<WininitCase> {};

TEST_P(WininitEdit, PutsTheDeletionFirstInItsSection) {
    EXPECT_EQ(InsertWininitDeletion(GetParam().before, GetParam().path), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WininitEdit,
    testing::Values(
        WininitCase{"NewFile", "", "C:\\A", "[rename]\r\nNUL=C:\\A\r\n"},
        WininitCase{"BeforeAnEarlierDeletion", "[rename]\r\nNUL=C:\\A\r\n", "C:\\B",
                    "[rename]\r\nNUL=C:\\B\r\nNUL=C:\\A\r\n"},
        WininitCase{"SectionAmongOthers", "[boot]\r\nx=1\r\n[Rename]\r\nNUL=C:\\A\r\n[other]\r\ny=2\r\n",
                    "C:\\B", "[boot]\r\nx=1\r\n[rename]\r\nNUL=C:\\B\r\nNUL=C:\\A\r\n[other]\r\ny=2\r\n"},
        WininitCase{"UnterminatedLastLine", "[boot]\r\nx=1", "C:\\A",
                    "[boot]\r\nx=1\r\n[rename]\r\nNUL=C:\\A\r\n"},
        WininitCase{"SectionWithoutDeletion", "[boot]\r\n", std::nullopt, "[boot]\r\n[rename]\r\n"}),
    CaseName<WininitCase>);

} // namespace

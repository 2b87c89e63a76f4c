#include "ScriptedPrompt.h"
#include "tests/support/TempFolder.h"

#include "uninstaller/RemovalEngine.h"
#include "uninstaller/linux/LinuxPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const char* const Title = "Disinstallazione TRV2004";
const char* const Confirm = "Rimuovere TRV2004 e tutti i suoi componenti?";
const char* const InUse = "TRV2004 è in esecuzione: chiuderlo e premere OK.";
const char* const Done = "TRV2004 è stato rimosso.";

class LinuxEngine : public testing::Test {
protected:
    void SetUp() override {
        tree.Write("inst/uninstaller", "program");
        tree.Write("inst/TRV2004", "program");
        tree.Write("inst/TRV/a.trv", "a");
        tree.Write("inst/TABELLE/SysTab.INI", "[x]");
    }

    ScriptTexts Texts() const {
        ScriptTexts texts;
        texts.title = Title;
        texts.confirmationText = Confirm;
        texts.fileInUseText = InUse;
        texts.completionText = Done;
        texts.restartText = "Riavviare?";
        return texts;
    }

    void WriteScript(const std::string& fileList, const ScriptTexts& texts, std::uint32_t restart = 1) {
        const auto bytes = WriteUninstallScript(0, restart, fileList, texts);
        tree.Write("inst/uninstaller.dat", std::string(bytes.begin(), bytes.end()));
    }

    void Run(CScriptedPrompt& prompt) {
        CLinuxPlatform platform(tree.Path("inst/uninstaller"));
        RunUninstaller(platform, prompt);
    }

    // Every file below the tree with its content.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.Root()))
            if (entry.is_regular_file())
                files[entry.path().string()] =
                    tree.Read(entry.path().lexically_relative(tree.Root()).string());
        return files;
    }

    CTempFolder tree{CTempFolder::Home};
};

const std::string Installed =
    "TRV2004|<InstallFolder>\\TRV\\a.trv|TABELLE\\SysTab.INI|TRV\\|<Exe>\\TABELLE\\|";

TEST_F(LinuxEngine, RemovesTheInstallationAndItself) {
    tree.Write("home/Desktop/TRV2004.desktop", "d");
    tree.Write("home/Desktop/Other.desktop", "d");
    tree.Write("home/.local/share/applications/TRV2004.desktop", "s");
    tree.Write("home/.local/share/applications/BRUMANTIS/Guida.desktop", "g");
    tree.Write("home/.config/autostart/TRV2004.desktop", "a");
    tree.Write("home/.config/BRUMANTIS/HKEY_LOCAL_MACHINE.reg",
               "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS]\n\n"
               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004]\n\"x\"=\"1\"\n\n"
               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Device]\n\"AccessCode\"=dword:000004d2\n\n"
               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Ports\\Sub]\n");
    tree.Write("home/.config/BRUMANTIS/HKEY_CURRENT_USER.reg",
               "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Borland\\Locales]\n\"/inst/TRV2004\"=\"DEU\"\n"
               "\"/other\"=\"ITA\"\n");
    ScriptTexts texts = Texts();
    texts.registryList =
        "HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004;|"
        "HKEY_CURRENT_USER\\Software\\Borland\\Locales;/inst/TRV2004|HKEY_CLASSES_ROOT\\.trv;|";
    texts.programGroup = "BRUMANTIS";
    texts.desktopShortcuts = "TRV2004;";
    texts.sendToShortcuts = "TRV2004;";
    texts.startMenuShortcuts = "TRV2004;";
    texts.startupShortcuts = "TRV2004;";
    WriteScript(Installed, texts);

    CScriptedPrompt prompt({{EAnswer::Ok}, {EAnswer::Ok}});
    Run(prompt);

    EXPECT_THAT(prompt.Texts(), ElementsAre(Confirm, Done));
    EXPECT_EQ(prompt.shown[0].title, Title);
    EXPECT_EQ(prompt.shown[0].buttons, EButtons::OkCancel);
    EXPECT_FALSE(tree.Exists("inst"));
    EXPECT_FALSE(tree.Exists("home/Desktop/TRV2004.desktop"));
    EXPECT_TRUE(tree.Exists("home/Desktop/Other.desktop"));
    EXPECT_FALSE(tree.Exists("home/.local/share/applications/TRV2004.desktop"));
    EXPECT_FALSE(tree.Exists("home/.local/share/applications/BRUMANTIS"));
    EXPECT_FALSE(tree.Exists("home/.config/autostart/TRV2004.desktop"));
    EXPECT_EQ(tree.Read("home/.config/BRUMANTIS/HKEY_LOCAL_MACHINE.reg"),
              "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS]\n");
    EXPECT_EQ(tree.Read("home/.config/BRUMANTIS/HKEY_CURRENT_USER.reg"),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Borland\\Locales]\n\"/other\"=\"ITA\"\n");
    EXPECT_FALSE(tree.Exists("home/.config/BRUMANTIS/HKEY_CLASSES_ROOT.reg.lock"));
}

TEST_F(LinuxEngine, CancelOrAMalformedScriptLeavesEverything) {
    tree.Write("home/.config/BRUMANTIS/HKEY_LOCAL_MACHINE.reg",
               "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004]\n");
    ScriptTexts texts = Texts();
    texts.registryList = "HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004;|";
    WriteScript(Installed, texts);
    const auto before = Snapshot();

    CScriptedPrompt cancel({{EAnswer::Cancel}});
    Run(cancel);
    EXPECT_THAT(cancel.Texts(), ElementsAre(Confirm));
    EXPECT_EQ(Snapshot(), before);

    const std::string script = tree.Read("inst/uninstaller.dat");
    tree.Write("inst/uninstaller.dat", script.substr(0, script.size() - 1));
    const auto truncated = Snapshot();
    CScriptedPrompt none;
    Run(none);
    EXPECT_THAT(none.shown, IsEmpty());
    EXPECT_EQ(Snapshot(), truncated);
}

TEST_F(LinuxEngine, EmptyTitleSuppressesEveryMessageAndPendingPathsStay) {
    ScriptTexts texts = Texts();
    texts.title = "";
    // The folder comes before its contents, so it is still full on its turn.
    WriteScript("TRV\\|TRV\\a.trv|TRV2004|", texts);
    CScriptedPrompt prompt;
    Run(prompt);
    EXPECT_THAT(prompt.shown, IsEmpty());
    EXPECT_FALSE(tree.Exists("inst/TRV/a.trv"));
    EXPECT_FALSE(tree.Exists("inst/TRV2004"));
    EXPECT_FALSE(tree.Exists("inst/uninstaller.dat"));
    EXPECT_TRUE(tree.Exists("inst/TRV"));
    EXPECT_TRUE(tree.Exists("inst/uninstaller"));
}

TEST_F(LinuxEngine, CompletionNamesWhatStays) {
    WriteScript("TRV\\|TRV\\a.trv|", Texts());
    CScriptedPrompt prompt({{EAnswer::Ok}, {EAnswer::Ok}});
    Run(prompt);
    EXPECT_THAT(prompt.Texts(),
                ElementsAre(Confirm, std::string(Done) + "\n\n" + tree.Path("inst/TRV").string()));
    EXPECT_TRUE(tree.Exists("inst/uninstaller")); // no restart offer here: the uninstaller stays with them
    EXPECT_FALSE(tree.Exists("inst/uninstaller.dat"));
}

TEST_F(LinuxEngine, ScriptPathsThatClimbOutRemoveNothingAndAreNamed) {
    tree.Write("OTHER/keep.txt", "k");
    tree.Write("home/keep.desktop", "k");
    tree.Write("home/precious.txt", "p");
    tree.Write("home/.local/share/applications/other.desktop", "o");
    ScriptTexts texts = Texts();
    texts.programGroup = "..\\..\\..";
    texts.desktopShortcuts = "..\\keep;";
    texts.startMenuShortcuts = "a\\..\\..\\..\\..\\precious.txt\\..\\x;";
    WriteScript("..\\OTHER\\keep.txt|" + tree.Path("home/precious.txt").string() + "|" + Installed, texts);
    const auto outside = [&] {
        auto files = Snapshot();
        std::erase_if(files,
                      [&](const auto& file) { return file.first.starts_with(tree.Path("inst").string()); });
        return files;
    };
    const auto before = outside();

    CScriptedPrompt prompt({{EAnswer::Ok}, {EAnswer::Ok}});
    Run(prompt);

    EXPECT_EQ(outside(), before);
    EXPECT_FALSE(tree.Exists("inst"));
    const std::string applications = tree.Path("home/.local/share/applications").string();
    const std::string desktop = tree.Path("home/Desktop").string();
    EXPECT_THAT(
        prompt.Texts(),
        ElementsAre(Confirm, std::string(Done) +
                                 "\n\nNon rimossi: indicati fuori dalla cartella di installazione o dalla "
                                 "loro cartella.\n" +
                                 tree.Path("inst").string() + "/../OTHER/keep.txt\n" +
                                 tree.Path("home/precious.txt").string() + "\n" + applications +
                                 "/../../..\n" + desktop + "/../keep.desktop\n" + applications +
                                 "/a/../../../../precious.txt/../x.desktop"));
}

TEST_F(LinuxEngine, CompletionNamesTheUsersDataFolderAndKeepsIt) {
    tree.Write("home/.local/share/BRUMANTIS/TRV2004/TABELLE/SysTab.INI", "[CO]\r\ncar.mod=stage one\r\n");
    WriteScript("TRV2004|", Texts());
    CScriptedPrompt prompt({{EAnswer::Ok}, {EAnswer::Ok}});
    Run(prompt);
    EXPECT_THAT(prompt.Texts(),
                ElementsAre(Confirm, std::string(Done) + "\n\n" +
                                         tree.Path("home/.local/share/BRUMANTIS/TRV2004").string()));
    EXPECT_TRUE(tree.Exists("home/.local/share/BRUMANTIS/TRV2004/TABELLE/SysTab.INI"));
}

class RunningProgram : public LinuxEngine {
protected:
    void SetUp() override {
        LinuxEngine::SetUp();
        std::filesystem::copy_file("/bin/sleep", tree.Path("inst/TRV2004"),
                                   std::filesystem::copy_options::overwrite_existing);
        const std::string program = tree.Path("inst/TRV2004");
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("30"), nullptr};
        ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ), 0);
        WriteScript(Installed, Texts());
    }
    void TearDown() override { Close(); }

    void Close() {
        if (child > 0) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            child = 0;
        }
    }

    pid_t child = 0;
};

TEST_F(RunningProgram, KeepsTheMessageComingUntilItIsClosed) {
    CScriptedPrompt prompt({{EAnswer::Ok}, {EAnswer::Ok}, {EAnswer::Ok, [this] { Close(); }}, {EAnswer::Ok}});
    Run(prompt);
    EXPECT_THAT(prompt.Texts(), ElementsAre(Confirm, InUse, InUse, Done));
    EXPECT_FALSE(tree.Exists("inst"));
}

TEST_F(RunningProgram, CancelWhileItRunsRemovesNothing) {
    const auto before = Snapshot();
    CScriptedPrompt prompt({{EAnswer::Ok}, {EAnswer::Cancel}});
    Run(prompt);
    EXPECT_THAT(prompt.Texts(), ElementsAre(Confirm, InUse));
    EXPECT_EQ(Snapshot(), before);
}

struct SharedCase {
    const char* name;
    const char* count; // the value line's data, or nothing
    bool fileStays;
    const char* countAfter;
};

class SharedFiles : public LinuxEngine, public testing::WithParamInterface<SharedCase> {};

TEST_P(SharedFiles, FollowTheirReferenceCount) {
    const std::string file = tree.Path("inst/TRV/a.trv");
    const std::string key =
        "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs]\n";
    const std::string hive = "home/.config/BRUMANTIS/HKEY_LOCAL_MACHINE.reg";
    tree.Write(hive, "REGEDIT4\n\n" + key +
                         (GetParam().count ? "\"" + file + "\"=" + GetParam().count + "\n" : std::string()));
    ScriptTexts texts = Texts();
    texts.title = "";
    WriteScript("<InstallFolder>\\TRV\\a.trv|", texts);
    CScriptedPrompt prompt;
    Run(prompt);
    EXPECT_EQ(tree.Exists("inst/TRV/a.trv"), GetParam().fileStays);
    EXPECT_EQ(tree.Read(hive), "REGEDIT4\n\n" + key +
                                   (GetParam().countAfter ? "\"" + file + "\"=" + GetParam().countAfter + "\n"
                                                          : std::string()));
}

INSTANTIATE_TEST_SUITE_P(Table, SharedFiles,
                         testing::Values(SharedCase{"SharedByOthers", "dword:00000003", true,
                                                    "dword:00000002"},
                                         SharedCase{"LastUser", "dword:00000001", false, nullptr},
                                         SharedCase{"NotShared", nullptr, false, nullptr}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace

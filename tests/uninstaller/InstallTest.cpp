#include "ScriptedPrompt.h"
#include "tests/support/TempFolder.h"

#include "uninstaller/RemovalEngine.h"
#include "uninstaller/linux/LinuxPlatform.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

// A real installation by `cmake --install` of this build into a temporary folder, with the settings a first
// start of the program leaves in the registry store.
class Installation : public testing::Test {
protected:
    void SetUp() override {
        const std::string command = std::string(TRV_CMAKE) + " --install " + TRV_BUILD_TREE + " --prefix " +
                                    folder + " > " + tree.Path("install.log").string() + " 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << tree.Read("install.log");
        for (const char* installed : {"opt/TRV2004/TRV2004", "opt/TRV2004/uninstaller",
                                      "opt/TRV2004/uninstaller.dat", "opt/TRV2004/TRV", "opt/TRV2004/TABELLE",
                                      "opt/TRV2004/FileDesc", "home/Desktop/TRV2004.desktop"})
            ASSERT_TRUE(tree.Exists(installed)) << installed;
        tree.Write(
            "home/.config/BRUMANTIS/HKEY_LOCAL_MACHINE.reg",
            "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004]\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Device]\n\"AccessCode\"=dword:000004d2\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\Other]\n");
        tree.Write("home/.config/BRUMANTIS/HKEY_CURRENT_USER.reg",
                   "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Borland\\Locales]\n\"" + folder +
                       "/TRV2004\"=\"DEU\"\n\"/else/where\"=\"ITA\"\n");
    }

    void ExpectAllGone() const {
        EXPECT_FALSE(tree.Exists("opt/TRV2004"));
        EXPECT_FALSE(tree.Exists("home/Desktop/TRV2004.desktop"));
        EXPECT_EQ(tree.Read("home/.config/BRUMANTIS/HKEY_LOCAL_MACHINE.reg"),
                  "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\Other]\n");
        EXPECT_EQ(tree.Read("home/.config/BRUMANTIS/HKEY_CURRENT_USER.reg"),
                  "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Borland\\Locales]\n\"/else/where\"=\"ITA\"\n");
    }

    CTempFolder tree{CTempFolder::Home};
    const std::string folder = tree.Path("opt/TRV2004");
};

TEST_F(Installation, IsRemovedWithTheAnswersGiven) {
    CLinuxPlatform platform(folder + "/uninstaller");
    CScriptedPrompt prompt({{EAnswer::Ok}, {EAnswer::Ok}});
    RunUninstaller(platform, prompt);
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].title, "Disinstallazione di TRV2004");
    EXPECT_EQ(prompt.shown[0].text, "Rimuovere TRV2004 e tutti i suoi componenti?");
    EXPECT_EQ(prompt.shown[1].text, "TRV2004 è stato rimosso.");
    ExpectAllGone();
}

TEST_F(Installation, IsRemovedByItsOwnUninstaller) {
    // Without a title the program shows nothing, so it runs here without a display.
    std::string script = tree.Read("opt/TRV2004/uninstaller.dat");
    std::size_t title = 8;
    for (int text = 0; text < 7; ++text)
        title = script.find('\0', title) + 1;
    script.erase(title, script.find('\0', title) - title);
    tree.Write("opt/TRV2004/uninstaller.dat", script);

    const int status = std::system((folder + "/uninstaller").c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ExpectAllGone();
}

} // namespace

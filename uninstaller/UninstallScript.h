#pragma once

#include "uninstaller/Platform.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The twelve texts that follow the file list, in their order in the script.
struct ScriptTexts {
    std::string registryList;
    std::string programGroup;
    std::string desktopShortcuts;
    std::string sendToShortcuts;
    std::string startMenuShortcuts;
    std::string startupShortcuts;
    std::string title;
    std::string confirmationText;
    std::string fileInUseText;
    std::string completionText;
    std::string reservedText;
    std::string restartText;

    std::array<std::string*, 12> InOrder();
};

// The parsed uninstall script: the two flags, the absolute paths to remove and the texts. An entry that would
// reach outside its folder (the installation folder for relative and absolute entries, the placeholder's
// folder for the others) is not removed but listed in Refused, to be named to the user.
struct UninstallScript {
    std::uint32_t allUsers = 0;
    std::uint32_t restart = 0;
    std::vector<std::string> RemovalList;
    std::vector<std::string> Refused;
    ScriptTexts texts;
};

// Nothing when the script ends before its last text is terminated: such a script removes nothing.
std::optional<UninstallScript> ParseUninstallScript(const std::vector<char>& bytes, CPlatform& platform);

// The script's bytes: the flags, the file list and the texts, each text ended by a zero byte.
std::vector<char> WriteUninstallScript(std::uint32_t allUsers, std::uint32_t restart,
                                       const std::string& fileList, ScriptTexts texts);

// The path of an entry of the file list for this platform kind (fields 1, 5, 6, 7), not yet made absolute.
std::string ChooseEntryField(std::string_view entry, int platformKind);

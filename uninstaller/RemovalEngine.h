#pragma once

#include "uninstaller/Platform.h"
#include "uninstaller/Prompt.h"
#include "uninstaller/UninstallScript.h"

#include <optional>
#include <string>
#include <vector>

// One run of the uninstaller over a parsed script: confirmation, running programs, program group, shortcuts,
// registry, files and folders, completion, script deletion, and then self-removal, the restart offer or
// nothing.
class CRemovalEngine {
public:
    CRemovalEngine(UninstallScript script, std::string scriptPath, CPlatform& platform, CPrompt& prompt);

    void Run();
    const std::vector<std::string>& PendingList() const { return pending; }

private:
    // Nothing when the message is not shown: its text or the title is empty.
    std::optional<EAnswer> Ask(const std::string& text, EButtons buttons);
    bool WaitForRunningPrograms();
    void RemoveProgramGroup();
    void RemoveShortcuts();
    // Deletes `name` in the special folder `folder`, or lists it as refused when it would reach outside.
    void DeleteInside(const std::string& folder, const std::string& name);
    void RemoveRegistryEntries();
    bool DeleteKeyTree(const std::string& root, const std::string& key);
    void RemoveFilesAndFolders();
    bool ReleaseSharedFile(const std::string& path);
    bool DeleteOrPostpone(const std::string& path);
    // The completion text, followed by what stays and what was refused.
    void ShowCompletion();
    void End();
    std::optional<std::string> SpecialFolder(ESpecialFolder own, ESpecialFolder common);

    UninstallScript script;
    std::string scriptPath;
    CPlatform& platform;
    CPrompt& prompt;
    EPathStyle style;
    std::vector<std::string> pending;
};

// Reads the script beside the uninstaller and runs it. A script that cannot be read whole or is malformed
// ends the run at once: nothing is removed and nothing is shown.
void RunUninstaller(CPlatform& platform, CPrompt& prompt);

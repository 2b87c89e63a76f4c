/*
 * Gives the uninstaller its Win32 access to files, folders, the registry and restarts, behind the
 * CPlatform interface. WinMain calls the two static functions first, builds one object from their
 * results and hands it to RunUninstaller with the prompt. The object's own state is just the
 * platform kind and the program's path, both supplied at construction.
 */
#pragma once

#include "uninstaller/Platform.h"

// The uninstaller's home platform: shell special folders, the shell's silent delete, the registry, deletion
// at the next start (MoveFileEx on the NT family, WININIT.INI on the 9x platform) and the self-removal batch.
class CWin32Platform : public CPlatform {
public:
    CWin32Platform(int platformKind, std::string ownPath);

    // From the system's version information, once at start.
    static int DetectPlatformKind();
    // Static because its result is a constructor argument, so it is needed before an object
    // exists.
    static std::string RunningProgramPath();

    int PlatformKind() const override { return kind; }
    EPathStyle PathStyle() const override { return EPathStyle::Windows; }
    std::string OwnPath() const override { return ownPath; }

    std::optional<std::vector<char>> ReadScript(const std::string& path) override;

    std::optional<std::string> WindowsFolder() override;
    std::optional<std::string> SystemFolder() override;
    std::optional<std::string> FontsFolder() override;
    std::optional<std::string> TempFolder() override;
    std::optional<std::string> GetSpecialFolder(ESpecialFolder folder) override;

    int ProbePath(const std::string& path) override;
    std::optional<std::string> RealPath(const std::string& path) override;
    bool IsFileBusy(const std::string& path) override;
    void DeleteShellItem(const std::string& path) override;
    bool RemoveFile(const std::string& path) override;
    bool RemoveFolder(const std::string& path) override;

    std::optional<std::string> FirstSubkey(const std::string& root, const std::string& key) override;
    bool DeleteKey(const std::string& root, const std::string& key) override;
    bool DeleteValue(const std::string& root, const std::string& key, const std::string& name) override;
    std::optional<std::string> ReadStringValue(const std::string& root, const std::string& key,
                                               const std::string& name) override;
    // The optional keeps a stored 0 apart from no result: an optional holding 0 still tests true,
    // so check for presence before looking at the number.
    std::optional<std::uint32_t> ReadDwordValue(const std::string& root, const std::string& key,
                                                const std::string& name) override;
    bool WriteDwordValue(const std::string& root, const std::string& key, const std::string& name,
                         std::uint32_t value) override;

    // Does not depend on the kind, since both platform families have a way to delete at the next
    // start.
    bool CanRemoveAtRestart() const override { return true; }
    bool ScheduleRemovalAtRestart(const std::string& path) override;
    void RestartWindows() override;
    // Windows will not delete an executable while it is running, so the last step needs a batch
    // that can outlive this process.
    void StartSelfRemoval() override;

private:
    // For the 9x platform, where MoveFileEx cannot delay a deletion until restart.
    bool ScheduleInWininit(const std::string& path);

    int kind;
    std::string ownPath;
};

#pragma once

#include "uninstaller/Platform.h"

#include <functional>

class CHiveFile;

// The uninstaller's platform on Linux: the registry is the store of REGEDIT4 hive files under
// $XDG_CONFIG_HOME/BRUMANTIS/, the shell folders are the freedesktop ones and a shortcut is a .desktop file.
// There is no Windows folder and nothing can be deleted at the next start.
class CLinuxPlatform : public CPlatform {
public:
    explicit CLinuxPlatform(std::string ownPath);

    int PlatformKind() const override { return 0; }
    EPathStyle PathStyle() const override { return EPathStyle::Posix; }
    std::string OwnPath() const override { return ownPath; }

    std::optional<std::vector<char>> ReadScript(const std::string& path) override;

    std::optional<std::string> WindowsFolder() override { return std::nullopt; }
    std::optional<std::string> SystemFolder() override { return std::nullopt; }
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
    std::optional<std::uint32_t> ReadDwordValue(const std::string& root, const std::string& key,
                                                const std::string& name) override;
    bool WriteDwordValue(const std::string& root, const std::string& key, const std::string& name,
                         std::uint32_t value) override;

    // $XDG_DATA_HOME/BRUMANTIS/TRV2004.
    std::optional<std::string> UserDataFolder() override;

    bool CanRemoveAtRestart() const override { return false; }
    bool ScheduleRemovalAtRestart(const std::string&) override { return false; }
    void RestartWindows() override {}
    // The file of a running program can be deleted at once; its folder goes when that leaves it empty.
    void StartSelfRemoval() override;

    // Where the uninstaller runs from: /proc/self/exe.
    static std::string RunningProgramPath();

private:
    std::optional<CHiveFile> Hive(const std::string& root);
    bool ChangeHive(const std::string& root, const std::function<bool(CHiveFile&)>& change);

    std::string ownPath;
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How paths are written on the platform the uninstaller runs on.
enum class EPathStyle { Windows, Posix };

// The shell folders that hold the program group and the shortcuts.
enum class ESpecialFolder {
    Programs,
    CommonPrograms,
    Desktop,
    CommonDesktop,
    SendTo,
    StartMenu,
    CommonStartMenu,
    Startup,
    CommonStartup,
};

// Everything the uninstaller needs of the operating system. Paths are in the platform's own form.
// Registry roots are passed by their full upper-case names ("HKEY_LOCAL_MACHINE").
class CPlatform {
public:
    virtual ~CPlatform() = default;

    // 0 other, 1 Windows 95, 2 Windows 98/ME, 3 the NT family.
    virtual int PlatformKind() const = 0;
    virtual EPathStyle PathStyle() const = 0;
    virtual std::string OwnPath() const = 0;

    virtual std::optional<std::vector<char>> ReadScript(const std::string& path) = 0;

    virtual std::optional<std::string> WindowsFolder() = 0;
    virtual std::optional<std::string> SystemFolder() = 0;
    virtual std::optional<std::string> FontsFolder() = 0;
    // Ends with a separator.
    virtual std::optional<std::string> TempFolder() = 0;
    virtual std::optional<std::string> GetSpecialFolder(ESpecialFolder folder) = 0;

    // 0 nothing there, 1 a file, 2 a folder.
    virtual int ProbePath(const std::string& path) = 0;
    // The path with every link in it resolved, the last component too; none when it does not exist.
    virtual std::optional<std::string> RealPath(const std::string& path) = 0;
    // True while a running program keeps the file in use.
    virtual bool IsFileBusy(const std::string& path) = 0;
    // Deletes a file, or a folder with all it holds, without asking; the outcome is not examined.
    virtual void DeleteShellItem(const std::string& path) = 0;
    virtual bool RemoveFile(const std::string& path) = 0;
    // Succeeds only on an empty folder.
    virtual bool RemoveFolder(const std::string& path) = 0;

    virtual std::optional<std::string> FirstSubkey(const std::string& root, const std::string& key) = 0;
    // Deletes a key that has no subkeys left.
    virtual bool DeleteKey(const std::string& root, const std::string& key) = 0;
    virtual bool DeleteValue(const std::string& root, const std::string& key, const std::string& name) = 0;
    virtual std::optional<std::string> ReadStringValue(const std::string& root, const std::string& key,
                                                       const std::string& name) = 0;
    virtual std::optional<std::uint32_t> ReadDwordValue(const std::string& root, const std::string& key,
                                                        const std::string& name) = 0;
    virtual bool WriteDwordValue(const std::string& root, const std::string& key, const std::string& name,
                                 std::uint32_t value) = 0;

    // The folder in which the program keeps a user's descriptions when its own folder is read-only. It is the
    // user's data and is never removed, only named; none where the platform has no such folder.
    virtual std::optional<std::string> UserDataFolder() { return std::nullopt; }

    // False where nothing can be deleted at the next start: pending paths then stay and are listed.
    virtual bool CanRemoveAtRestart() const = 0;
    virtual bool ScheduleRemovalAtRestart(const std::string& path) = 0;
    virtual void RestartWindows() = 0;
    virtual void StartSelfRemoval() = 0;
};

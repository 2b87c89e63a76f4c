/*
 * Turns a path as a script entry writes it into an absolute path on the running platform. The text
 * before the first backslash picks a base folder, taken from the platform, the registry or the
 * uninstaller's own location, and the rest is joined to it in native form. An empty result means
 * the entry has no place here and must be skipped, not guessed at. No state is kept between calls.
 */
#include "uninstaller/Placeholders.h"

#include "uninstaller/PathRules.h"
#include "uninstaller/Text.h"

namespace {

std::string InstallFolder(CPlatform& platform) {
    return FolderOf(platform.PathStyle(), platform.OwnPath());
}

std::optional<std::string> InWindowsFolder(CPlatform& platform, const char* name) {
    auto windows = platform.WindowsFolder();
    if (!windows)
        return std::nullopt;
    return AppendPathComponent(platform.PathStyle(), *windows, name);
}

std::optional<std::string> CurrentVersionFolder(CPlatform& platform, const char* name) {
    auto folder =
        platform.ReadStringValue("HKEY_LOCAL_MACHINE", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", name);
    // An empty value counts as missing: joined to an empty base, the rest of the entry would
    // become a relative path.
    if (!folder || folder->empty())
        return std::nullopt;
    return folder;
}

bool IsDrivePath(std::string_view path) {
    return path.size() >= 2 && path[1] == ':';
}

bool IsNetworkPath(std::string_view path) {
    return path.substr(0, 2) == "\\\\";
}

} // namespace

std::optional<std::string> ResolvePlaceholder(const std::string& path, CPlatform& platform) {
    // Without a backslash the whole text is the name, since find then gives npos. "<Sys>\a.dll"
    // gives "<Sys>".
    const std::string_view name = std::string_view(path).substr(0, path.find('\\'));
    if (EqualNoCase(name, "<Win>"))
        return platform.WindowsFolder();
    if (EqualNoCase(name, "<Sys>"))
        return InWindowsFolder(platform, "System");
    if (EqualNoCase(name, "<Sys32>"))
        return InWindowsFolder(platform, "System32");
    if (EqualNoCase(name, "<Autosys>"))
        return platform.SystemFolder();
    if (EqualNoCase(name, "<Fonts>")) {
        if (auto fonts = platform.FontsFolder())
            return fonts;
        return InWindowsFolder(platform, "Fonts");
    }
    if (EqualNoCase(name, "<WinTemp>")) {
        if (auto temp = platform.TempFolder())
            return temp;
        return InstallFolder(platform);
    }
    if (EqualNoCase(name, "<ProgramFiles>"))
        return CurrentVersionFolder(platform, "ProgramFilesDir");
    if (EqualNoCase(name, "<CommonFiles>"))
        return CurrentVersionFolder(platform, "CommonFilesDir");
    return InstallFolder(platform); // "<Exe>", "<InstallFolder>", an empty path and any unknown name
}

std::optional<std::string> ResolveEntryPath(const std::string& path, CPlatform& platform) {
    const EPathStyle style = platform.PathStyle();
    std::optional<std::string> absolute;
    // ParseUninstallScript uses the same test for "<" to choose the folder that must contain the
    // result, so the two have to change together.
    if (path.find('<') != std::string::npos) {
        absolute = ResolvePlaceholder(path, platform);
        const auto backslash = path.find('\\');
        // With C:\Windows as the Windows folder, "<Win>\Help\a.hlp" becomes C:\Windows\Help\a.hlp;
        // a bare "<Win>" stays the folder itself.
        if (absolute && backslash != std::string::npos)
            absolute = AppendPathComponent(style, *absolute, NativePath(style, path.substr(backslash + 1)));
    } else if (IsDrivePath(path) || IsNetworkPath(path)) {
        // On a POSIX platform a drive or network path leaves the result empty, which drops the
        // entry.
        if (style == EPathStyle::Windows)
            absolute = path;
    } else if (style == EPathStyle::Posix && path.starts_with('/')) {
        absolute = path;
    } else {
        absolute = AppendPathComponent(style, InstallFolder(platform), NativePath(style, path));
    }
    if (absolute && absolute->size() > MaxPathLength(style))
        return std::nullopt;
    return absolute;
}

#pragma once

#include "uninstaller/Platform.h"

#include <algorithm>
#include <cctype>
#include <map>

// The folders and settings that script parsing asks for, set by each test; nothing is removed through it.
// Every path exists; `links` names the links among them and where each leads.
class CFakePlatform : public CPlatform {
public:
    std::map<std::string, std::string> links;
    int kind = 3;
    EPathStyle style = EPathStyle::Windows;
    std::string ownPath = "C:\\Prog\\Uninst.exe";
    std::optional<std::string> windows = "C:\\WINDOWS";
    std::optional<std::string> fonts = "C:\\WINDOWS\\Fonts";
    std::optional<std::string> temp = "C:\\TEMP\\";
    std::map<std::string, std::string> currentVersion = {{"ProgramFilesDir", "C:\\Program Files"}};

    int PlatformKind() const override { return kind; }
    EPathStyle PathStyle() const override { return style; }
    std::string OwnPath() const override { return ownPath; }
    std::optional<std::vector<char>> ReadScript(const std::string&) override { return std::nullopt; }
    std::optional<std::string> WindowsFolder() override { return windows; }
    // As Windows reports it: System on the 9x platform, System32 on the NT family.
    std::optional<std::string> SystemFolder() override {
        if (!windows)
            return std::nullopt;
        return *windows + (kind == 3 ? "\\System32" : "\\System");
    }
    std::optional<std::string> FontsFolder() override { return fonts; }
    std::optional<std::string> TempFolder() override { return temp; }
    std::optional<std::string> GetSpecialFolder(ESpecialFolder) override { return std::nullopt; }
    int ProbePath(const std::string&) override { return 0; }
    std::optional<std::string> RealPath(const std::string& path) override {
        std::string real = path;
        for (int hops = 0; hops < 40; ++hops) {
            const auto link = std::find_if(links.begin(), links.end(),
                                           [&](const auto& entry) { return Leads(entry.first, real); });
            if (link == links.end())
                return real;
            real = link->second + real.substr(link->first.size());
        }
        return std::nullopt; // a loop of links
    }
    bool IsFileBusy(const std::string&) override { return false; }
    void DeleteShellItem(const std::string&) override {}
    bool RemoveFile(const std::string&) override { return false; }
    bool RemoveFolder(const std::string&) override { return false; }
    std::optional<std::string> FirstSubkey(const std::string&, const std::string&) override { return {}; }
    bool DeleteKey(const std::string&, const std::string&) override { return false; }
    bool DeleteValue(const std::string&, const std::string&, const std::string&) override { return false; }
    std::optional<std::string> ReadStringValue(const std::string& root, const std::string& key,
                                               const std::string& name) override {
        if (root != "HKEY_LOCAL_MACHINE" || key != "SOFTWARE\\Microsoft\\Windows\\CurrentVersion" ||
            !currentVersion.contains(name))
            return std::nullopt;
        return currentVersion.at(name);
    }
    std::optional<std::uint32_t> ReadDwordValue(const std::string&, const std::string&,
                                                const std::string&) override {
        return {};
    }
    bool WriteDwordValue(const std::string&, const std::string&, const std::string&, std::uint32_t) override {
        return false;
    }
    bool CanRemoveAtRestart() const override { return true; }
    bool ScheduleRemovalAtRestart(const std::string&) override { return false; }
    void RestartWindows() override {}
    void StartSelfRemoval() override {}

    // Whether the path goes through `link`: it is the link, or something below it.
    bool Leads(const std::string& link, const std::string& path) const {
        const auto same = [this](char a, char b) {
            if (style == EPathStyle::Posix)
                return a == b;
            return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b)) ||
                   ((a == '\\' || a == '/') && (b == '\\' || b == '/'));
        };
        if (path.size() < link.size() || !std::equal(link.begin(), link.end(), path.begin(), same))
            return false;
        return path.size() == link.size() || path[link.size()] == '/' ||
               (style == EPathStyle::Windows && path[link.size()] == '\\');
    }
};

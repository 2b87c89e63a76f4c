// Arbitrary uninstall scripts, parsed for Windows and for POSIX and run with every message answered OK: every
// path that is removed or deleted lies below the installation folder or below the folder its placeholder or
// shortcut list names, goes through no link (a link may only be removed itself), and no registry key is
// deleted whole at the first level.
#include "tests/uninstaller/FakePlatform.h"
#include "tests/uninstaller/ScriptedPrompt.h"

#include "uninstaller/RemovalEngine.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// What a removal may touch, checked here on its own rather than by the code under test: below one of the
// folders, no component that climbs.
bool Below(EPathStyle style, std::string_view path, std::initializer_list<std::string_view> folders,
           bool allowSame = false) {
    const auto separator = [style](char c) {
        return c == '/' || (style == EPathStyle::Windows && c == '\\');
    };
    for (std::string_view folder : folders) {
        if (path.size() < folder.size() ||
            !std::equal(folder.begin(), folder.end(), path.begin(), [&](char a, char b) {
                return style == EPathStyle::Windows ? std::tolower(static_cast<unsigned char>(a)) ==
                                                              std::tolower(static_cast<unsigned char>(b)) ||
                                                          (separator(a) && separator(b))
                                                    : a == b;
            }))
            continue;
        std::string_view rest = path.substr(folder.size());
        if (!rest.empty() && !separator(rest.front()))
            continue;
        bool climbs = false;
        while (!rest.empty()) {
            const auto end = std::find_if(rest.begin(), rest.end(), separator);
            const std::string_view component = rest.substr(0, static_cast<std::size_t>(end - rest.begin()));
            climbs |= component == ".." || component == "." ||
                      (style == EPathStyle::Windows && !component.empty() &&
                       (component.find_first_not_of(". ") == std::string_view::npos ||
                        component.find(':') != std::string_view::npos));
            rest.remove_prefix(component.size() + (end == rest.end() ? 0 : 1));
        }
        if (!climbs && (allowSame || path.size() > folder.size() + 1))
            return true;
    }
    return false;
}

class CCheckedPlatform : public CFakePlatform {
public:
    std::optional<std::string> GetSpecialFolder(ESpecialFolder) override { return Menu(); }
    // The installation folder is a folder whatever the script calls it.
    int ProbePath(const std::string& path) override {
        return path.ends_with("dir") || path == Install() ? 2 : 1;
    }
    void DeleteShellItem(const std::string& path) override {
        Expect(Below(style, path, {Menu()}) && NoLinkOnTheWay(path));
    }
    bool RemoveFile(const std::string& path) override {
        Expect(path == ScriptPath() || (InstallationOrPlaceholder(path) && NoLinkOnTheWay(path)));
        return true;
    }
    bool RemoveFolder(const std::string& path) override {
        Expect((InstallationOrPlaceholder(path) || path == Install()) && NoLinkOnTheWay(path));
        return true;
    }
    bool DeleteKey(const std::string&, const std::string& key) override {
        int levels = 0;
        std::size_t start = 0;
        for (std::size_t end; (end = key.find('\\', start)) != std::string::npos; start = end + 1)
            levels += end > start;
        levels += start < key.size();
        Expect(levels >= 2);
        return true;
    }

    // Links inside the installation, the menu and a placeholder folder, leading out of them.
    void AddLinks() {
        const std::string outside = style == EPathStyle::Windows ? "C:\\Outside" : "/etc";
        const char separator = style == EPathStyle::Windows ? '\\' : '/';
        for (const std::string& folder :
             {Install(), Menu(), std::string(style == EPathStyle::Windows ? "C:\\TEMP" : "/tmp")})
            links[folder + separator + "lnk"] = outside;
    }

private:
    std::string Menu() const { return style == EPathStyle::Windows ? "C:\\Menu" : "/home/u/menu"; }
    std::string Install() const { return style == EPathStyle::Windows ? "C:\\Prog" : "/opt/trv"; }
    std::string ScriptPath() const {
        return Install() + (style == EPathStyle::Windows ? "\\Uninst.dat" : "/uninstaller.dat");
    }
    bool NoLinkOnTheWay(const std::string& path) const {
        return std::none_of(links.begin(), links.end(), [&](const auto& link) {
            return Leads(link.first, path) && path.size() > link.first.size();
        });
    }
    bool InstallationOrPlaceholder(const std::string& path) const {
        if (style == EPathStyle::Posix)
            return Below(style, path, {"/opt/trv", "/tmp", "/home/u/.local/share/fonts"});
        return Below(style, path, {"C:\\Prog", "C:\\WINDOWS", "C:\\TEMP", "C:\\Program Files"});
    }
    static void Expect(bool condition) {
        if (!condition)
            __builtin_trap();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<char> bytes(data, data + size);
    for (const EPathStyle style : {EPathStyle::Windows, EPathStyle::Posix}) {
        CCheckedPlatform platform;
        if (style == EPathStyle::Posix) {
            platform.kind = 0;
            platform.style = style;
            platform.ownPath = "/opt/trv/uninstaller";
            platform.windows.reset();
            platform.fonts = "/home/u/.local/share/fonts";
            platform.temp = "/tmp/";
            platform.currentVersion.clear();
        }
        platform.AddLinks();
        auto script = ParseUninstallScript(bytes, platform);
        if (!script)
            continue;
        CScriptedPrompt prompt({{EAnswer::Ok}, {EAnswer::Ok}, {EAnswer::Ok}, {EAnswer::Ok}});
        CRemovalEngine(std::move(*script), platform.ownPath + ".dat", platform, prompt).Run();
    }
    return 0;
}

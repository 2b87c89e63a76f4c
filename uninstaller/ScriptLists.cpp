/*
 * Splits the registry and shortcut lists of a script into entries. An entry counts only when its
 * closing delimiter is there, so text after the last one is ignored.
 */
#include "uninstaller/ScriptLists.h"

#include "uninstaller/Text.h"

#include <array>
#include <optional>

namespace {

std::optional<std::string> RootName(std::string_view text) {
    static const std::array<const char*, 6> roots = {
        "HKEY_CLASSES_ROOT", "HKEY_LOCAL_MACHINE",  "HKEY_CURRENT_USER",
        "HKEY_USERS",        "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA",
    };
    for (const char* root : roots)
        if (EqualNoCase(text, root))
            return std::string(root);
    return std::nullopt;
}

} // namespace

std::vector<RegistryEntry> ParseRegistryList(std::string_view list) {
    std::vector<RegistryEntry> entries;
    for (auto bar = list.find('|'); bar != std::string_view::npos; bar = list.find('|')) {
        const std::string_view entry = list.substr(0, bar);
        list = list.substr(bar + 1);
        const auto semi = entry.find(';');
        const auto backslash = entry.find('\\');
        // The backslash must come before the first ";". In "HKEY_USERS;a\b" it belongs to the
        // value, so no subkey is given and the entry is skipped.
        if (semi == std::string_view::npos || backslash == std::string_view::npos || backslash > semi)
            continue;
        auto root = RootName(entry.substr(0, backslash));
        if (!root)
            continue;
        // "hkey_users\Acme\App;Path|" gives HKEY_USERS, "Acme\App" and "Path". Further semicolons
        // stay in the value name.
        entries.push_back({*root, std::string(entry.substr(backslash + 1, semi - backslash - 1)),
                           std::string(entry.substr(semi + 1))});
    }
    return entries;
}

std::vector<std::string> ShortcutNames(std::string_view list) {
    std::vector<std::string> names;
    // "A;B;C" gives A and B. An empty name between two semicolons is kept.
    for (auto semi = list.find(';'); semi != std::string_view::npos; semi = list.find(';')) {
        names.emplace_back(list.substr(0, semi));
        list = list.substr(semi + 1);
    }
    return names;
}

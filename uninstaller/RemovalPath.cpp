#include "uninstaller/RemovalPath.h"

#include "uninstaller/PathRules.h"

std::optional<std::string> RemovalPathInside(CPlatform& platform, const std::string& folder,
                                             const std::string& path, bool allowSame) {
    const EPathStyle style = platform.PathStyle();
    // A trailing separator would make the system follow a link in the last component.
    std::string named = path;
    while (named.size() > 1 && DropTrailingSeparator(named).size() < named.size())
        named = DropTrailingSeparator(named);
    if (!StaysInside(style, folder, named, allowSame))
        return std::nullopt;
    std::string parent = FolderOf(style, named);
    const std::string name = named.substr(parent.empty() ? 0 : parent.size() + 1);
    if (style == EPathStyle::Windows && parent.size() == 2 && parent[1] == ':')
        parent += '\\'; // "C:" alone is the drive's current folder
    const auto realParent = platform.RealPath(parent);
    if (!realParent)
        return named; // nothing lies there to go through
    const std::string removed = AppendPathComponent(style, *realParent, name);
    if (!StaysInside(style, platform.RealPath(folder).value_or(folder), removed, allowSame))
        return std::nullopt;
    return removed;
}

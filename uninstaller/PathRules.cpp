#include "uninstaller/PathRules.h"

#include "uninstaller/Text.h"

#include <algorithm>

namespace {

bool EndsWithSeparator(std::string_view path) {
    return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

bool IsSeparator(EPathStyle style, char c) {
    return c == '/' || (style == EPathStyle::Windows && c == '\\');
}

bool SameChar(EPathStyle style, char a, char b) {
    if (style == EPathStyle::Posix)
        return a == b;
    if (IsSeparator(style, a) && IsSeparator(style, b))
        return true;
    return EqualNoCase(std::string_view(&a, 1), std::string_view(&b, 1));
}

// A component that names the folder itself or one above it. Windows drops dots and blanks at the end of a
// name, so there any name of only dots and blanks is one.
bool Climbs(EPathStyle style, std::string_view component) {
    if (style == EPathStyle::Posix)
        return component == "." || component == "..";
    return component.find_first_not_of(". ") == std::string_view::npos ||
           component.find(':') != std::string_view::npos;
}

} // namespace

char Separator(EPathStyle style) {
    return style == EPathStyle::Windows ? '\\' : '/';
}

std::size_t MaxPathLength(EPathStyle style) {
    return style == EPathStyle::Windows ? 259 : 4095;
}

std::string NativePath(EPathStyle style, std::string_view text) {
    std::string path(text);
    if (style == EPathStyle::Posix)
        std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string AppendPathComponent(EPathStyle style, std::string path, std::string_view component) {
    if (!path.empty() && !EndsWithSeparator(path))
        path += Separator(style);
    path += component;
    return path;
}

std::string DropTrailingSeparator(std::string path) {
    if (EndsWithSeparator(path))
        path.pop_back();
    return path;
}

bool StaysInside(EPathStyle style, std::string_view folder, std::string_view path, bool allowSame) {
    while (folder.size() > 1 && IsSeparator(style, folder.back()))
        folder.remove_suffix(1);
    if (folder.empty() || path.size() < folder.size() ||
        !std::equal(folder.begin(), folder.end(), path.begin(),
                    [style](char a, char b) { return SameChar(style, a, b); }))
        return false;
    std::string_view rest = path.substr(folder.size());
    if (!rest.empty() && !IsSeparator(style, rest.front()) && !IsSeparator(style, folder.back()))
        return false; // "/opt/trv2" is not inside "/opt/trv"
    bool below = false;
    while (!rest.empty()) {
        const auto end =
            std::find_if(rest.begin(), rest.end(), [style](char c) { return IsSeparator(style, c); });
        const std::string_view component = rest.substr(0, static_cast<std::size_t>(end - rest.begin()));
        if (!component.empty()) {
            if (Climbs(style, component))
                return false;
            below = true;
        }
        rest.remove_prefix(component.size() + (end == rest.end() ? 0 : 1));
    }
    return below || allowSame;
}

std::string FolderOf(EPathStyle style, const std::string& path) {
    const auto cut = path.find_last_of(style == EPathStyle::Windows ? "\\/" : "/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

std::string ScriptPathFor(EPathStyle style, const std::string& ownPath) {
    // Only a dot in the file name starts an extension: a dot in a folder name must not cut the path.
    const auto name = FolderOf(style, ownPath).size();
    const auto dot = ownPath.rfind('.');
    if (dot == std::string::npos || dot < name)
        return ownPath + ".dat";
    return ownPath.substr(0, dot + 1) + "dat";
}

bool IsProgramFile(EPathStyle style, std::string_view path) {
    if (style == EPathStyle::Posix)
        return true; // any file can be a program; it is busy only while a process runs it
    const auto dot = path.rfind('.');
    return dot != std::string_view::npos && EqualNoCase(path.substr(dot), ".exe");
}

std::string ShortcutExtension(EPathStyle style) {
    return style == EPathStyle::Windows ? ".lnk" : ".desktop";
}

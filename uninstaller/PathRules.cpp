#include "uninstaller/PathRules.h"

#include "uninstaller/Text.h"

#include <algorithm>

namespace {

bool EndsWithSeparator(std::string_view path) {
    return !path.empty() && (path.back() == '\\' || path.back() == '/');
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

#pragma once

#include "uninstaller/Platform.h"

#include <cstddef>
#include <string>
#include <string_view>

// Path texts by platform. Scripts always separate folders with backslashes; on a POSIX platform they become
// slashes before use.

char Separator(EPathStyle style);
// The longest path the platform takes, without a terminating zero.
std::size_t MaxPathLength(EPathStyle style);
std::string NativePath(EPathStyle style, std::string_view text);
// One separator between path and component, unless the path is empty or already ends with one.
std::string AppendPathComponent(EPathStyle style, std::string path, std::string_view component);
std::string DropTrailingSeparator(std::string path);
// Whether `path` lies inside `folder`: it begins with the folder and what follows climbs nowhere (no "." or
// ".." component, nor on Windows a component of dots and blanks or one with a drive colon). The folder
// itself counts only with `allowSame`.
bool StaysInside(EPathStyle style, std::string_view folder, std::string_view path, bool allowSame);
// The folder part of a path, without its trailing separator.
std::string FolderOf(EPathStyle style, const std::string& path);
// The script lies beside the uninstaller, named like it with the extension "dat".
std::string ScriptPathFor(EPathStyle style, const std::string& ownPath);
// A program whose running copy keeps its file busy.
bool IsProgramFile(EPathStyle style, std::string_view path);
std::string ShortcutExtension(EPathStyle style);

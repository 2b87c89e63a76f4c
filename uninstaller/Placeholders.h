#pragma once

#include "uninstaller/Platform.h"

#include <optional>
#include <string>

// The folder that the first component of a path names ("<Sys>", "<InstallFolder>", ...). Nothing when that
// folder does not exist on this platform or cannot be found: the entry must then not be resolved at all.
std::optional<std::string> ResolvePlaceholder(const std::string& path, CPlatform& platform);

// An entry's path made absolute: placeholder paths, absolute paths and paths relative to the uninstaller
// folder. Nothing when the entry cannot be placed on this platform or would be longer than it allows.
std::optional<std::string> ResolveEntryPath(const std::string& path, CPlatform& platform);

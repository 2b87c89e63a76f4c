#pragma once

#include "uninstaller/Platform.h"

#include <optional>
#include <string>

// The path through which `path` is removed so that the removal stays in `folder`: the links of the folders on
// its way resolved, its own last component kept, so that a link there is removed and not followed. None when
// the path, or where its folders' links lead, is not below `folder` (`folder` itself counts only with
// `allowSame`).
std::optional<std::string> RemovalPathInside(CPlatform& platform, const std::string& folder,
                                             const std::string& path, bool allowSame);

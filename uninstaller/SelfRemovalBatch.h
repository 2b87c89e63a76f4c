#pragma once

#include <string>

// The batch file that deletes the uninstaller once it has ended, removes its folder when empty, and itself.
inline constexpr const char* SelfRemovalBatchPath = "\\tsremov.bat";

std::string SelfRemovalBatchText(const std::string& ownPath, const std::string& installFolder);

#pragma once

#include <filesystem>

// Whether the calling user may create files in `folder`.
bool IsWritableFolder(const std::filesystem::path& folder);

// The base folder of user data: $XDG_DATA_HOME, or ~/.local/share when it is unset or not absolute.
std::filesystem::path UserDataHome();

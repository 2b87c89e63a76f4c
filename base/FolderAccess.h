#pragma once

#include <filesystem>

// Whether the calling user may create files in `folder`.
bool IsWritableFolder(const std::filesystem::path& folder);

// Whether `folder` belongs to the system rather than to the caller, so that nothing but what was installed
// goes into it even where the caller may write (root may write anywhere): on Linux a folder under /usr, which
// the package manager owns, or one owned by another user.
bool IsSystemFolder(const std::filesystem::path& folder);

// The base folder of user data: $XDG_DATA_HOME, or ~/.local/share when it is unset or not absolute.
std::filesystem::path UserDataHome();

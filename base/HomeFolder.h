#pragma once

#include <filesystem>

// The user's home folder: $HOME, or the account's folder when HOME is not set; the profile folder on
// Windows.
std::filesystem::path HomeFolder();

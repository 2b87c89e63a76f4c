#pragma once

#include <filesystem>

// The user's home folder: $HOME, or the account's folder when HOME is not set.
std::filesystem::path HomeFolder();

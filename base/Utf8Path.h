#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Paths are UTF-8 text inside the program. A path built from a plain string takes the string in the system's
// narrow code page, which on Windows is not UTF-8; these convert explicitly.
std::filesystem::path Utf8Path(std::string_view text);
std::string Utf8Text(const std::filesystem::path& path);

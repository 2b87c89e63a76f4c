#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads a whole image file into `image`. Returns the message for the user, naming the file, or the empty
// text on success; `image` then holds the file's bytes.
std::string LoadImageFile(const std::string& path, std::vector<std::uint8_t>& image);

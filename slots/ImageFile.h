#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Offsets travel as 24-bit numbers, so no image or firmware the device takes is larger.
constexpr std::size_t LargestImageFile = std::size_t{1} << 24;

// Reads a whole image file into `image`. Only a regular file of 1 to LargestImageFile bytes is taken, and no
// more than that is ever read; a FIFO or a device node is refused before anything is read from it. Returns
// the message for the user, naming the file, or the empty text on success; `image` then holds the file's
// bytes.
std::string LoadImageFile(const std::string& path, std::vector<std::uint8_t>& image);

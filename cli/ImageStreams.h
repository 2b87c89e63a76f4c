#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// An image through trvctl's standard streams, for the file name "-". Each returns the message for the user,
// or the empty text on success.

// Writes `image` to standard output and flushes it.
std::string WriteImageToStandardOutput(std::span<const std::uint8_t> image);

// Reads standard input to its end into `image`: 1 to LargestImageFile bytes.
std::string ReadImageFromStandardInput(std::vector<std::uint8_t>& image);

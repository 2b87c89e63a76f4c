#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Where two ECU images differ, and whether one was made from the other. A tuner changes maps here and there
// and leaves the rest of the image as the car's original; an image of another car or ECU differs nearly
// everywhere.
struct ImageRegion {
    std::size_t offset = 0;
    std::size_t length = 0;
};

enum class ImageVerdict {
    Identical,
    SameBase,      // a few regions changed, the rest equal
    DifferentBase, // not made from the same original, or cut short
};

struct ImageComparison {
    ImageVerdict verdict = ImageVerdict::Identical;
    // Runs of differing bytes; runs closer than a few bytes count as one. A longer image's tail is a region.
    std::vector<ImageRegion> regions;
    std::size_t changedBytes = 0;
};

ImageComparison CompareImages(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

// Whether any region lies, in whole or in part, outside [offset, offset + length).
bool DiffersOutside(const ImageComparison& comparison, std::size_t offset, std::size_t length);

// The verdict in the interface language (with the number of regions for the same base), then one line per
// region: "0x001F40  64".
std::string ComparisonText(const ImageComparison& comparison);

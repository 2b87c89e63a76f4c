#include "files/ImageDiff.h"

#include "base/StringTable.h"

#include <algorithm>
#include <cstdio>

namespace {

// Differences this close together are one change: a map edited cell by cell leaves equal cells between.
constexpr std::size_t JoinGap = 16;
// Images that differ in more than one byte in this many are not made from one another.
constexpr std::size_t SameBaseShare = 4;

} // namespace

ImageComparison CompareImages(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    ImageComparison result;
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t at = 0;
    while (at < common) {
        const auto differs = std::mismatch(a.begin() + static_cast<std::ptrdiff_t>(at),
                                           a.begin() + static_cast<std::ptrdiff_t>(common),
                                           b.begin() + static_cast<std::ptrdiff_t>(at));
        at = static_cast<std::size_t>(differs.first - a.begin());
        if (at == common)
            break;
        std::size_t end = at;
        while (end < common && a[end] != b[end])
            ++end;
        result.changedBytes += end - at;
        if (!result.regions.empty() &&
            at - (result.regions.back().offset + result.regions.back().length) < JoinGap)
            result.regions.back().length = end - result.regions.back().offset;
        else
            result.regions.push_back({at, end - at});
        at = end;
    }
    const std::span<const std::uint8_t> longer = a.size() > b.size() ? a : b;
    const std::size_t tail = longer.size() - common;
    if (tail != 0) {
        result.regions.push_back({common, tail});
        result.changedBytes += tail;
    }
    const bool paddedOnly = std::all_of(longer.begin() + static_cast<std::ptrdiff_t>(common), longer.end(),
                                        [](std::uint8_t byte) { return byte == 0xFF; });
    if (result.regions.empty())
        result.verdict = ImageVerdict::Identical;
    else if (common == 0 || (tail != 0 && !paddedOnly) ||
             (result.changedBytes - tail) * SameBaseShare > common)
        // A tail of erased bytes is padding to a larger chip; any other tail is an image cut short or of
        // another ECU.
        result.verdict = ImageVerdict::DifferentBase;
    else
        result.verdict = ImageVerdict::SameBase;
    return result;
}

bool DiffersOutside(const ImageComparison& comparison, std::size_t offset, std::size_t length) {
    return std::any_of(comparison.regions.begin(), comparison.regions.end(), [&](const ImageRegion& region) {
        return region.offset < offset || region.offset + region.length > offset + length;
    });
}

std::string ComparisonText(const ImageComparison& comparison) {
    std::string text = LoadStr(IdImageVerdictFirst + static_cast<int>(comparison.verdict));
    if (comparison.verdict == ImageVerdict::SameBase)
        text += " " + std::to_string(comparison.regions.size());
    text += "\n";
    for (const ImageRegion& region : comparison.regions) {
        char line[80];
        std::snprintf(line, sizeof line, "0x%06zX  %zu\n", region.offset, region.length);
        text += line;
    }
    return text;
}

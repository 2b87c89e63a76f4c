/*
 * Cuts a filter list into pairs of description and mask, and tests names against a mask by a plain
 * text search for the extension, without wildcard matching.
 */
#include "files/FileFilter.h"

#include "files/FileKinds.h"

#include <algorithm>
#include <cctype>

std::vector<FileFilter> ParseFilterList(const std::string& filterList) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    // With <= a trailing bar still yields an empty last part, so "A|" gives one filter with an
    // empty mask.
    while (start <= filterList.size()) {
        const auto bar = filterList.find('|', start);
        const auto end = bar == std::string::npos ? filterList.size() : bar;
        parts.push_back(filterList.substr(start, end - start));
        start = end + 1;
    }
    std::vector<FileFilter> filters;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        filters.push_back({parts[i], parts[i + 1]});
    return filters;
}

bool MaskAccepts(const std::string& mask, const std::string& name) {
    if (mask == "*.*")
        return true;
    std::string ext(FileExtension(name));
    if (ext.empty())
        return false;
    // Only the extension is upper-cased; letters in the mask must already be upper case to match.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
    return mask.find(ext) != std::string::npos;
}

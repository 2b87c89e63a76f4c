/*
 * Builds the result in one pass over a shrinking view of the input: each line leaves the view
 * before it is tested, so at the break the view holds just what followed the old heading.
 */
#include "uninstaller/WininitEdit.h"

#include "uninstaller/Text.h"

#include <string_view>

std::string InsertWininitDeletion(const std::string& wininit, const std::optional<std::string>& shortPath) {
    std::string_view rest = wininit;
    std::string edited;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end == std::string_view::npos ? rest.size() : end + 1);
        rest.remove_prefix(line.size());
        if (StartsWithNoCase(line, "[rename]"))
            break;
        edited += line;
        // A last line without a line end gets one, or the heading would be glued to it.
        if (!line.ends_with('\n'))
            edited += "\r\n";
    }
    edited += "[rename]\r\n";
    if (shortPath)
        edited += "NUL=" + *shortPath + "\r\n";
    edited += rest;
    return edited;
}

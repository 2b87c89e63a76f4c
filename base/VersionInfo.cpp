/*
 * Gets the running program's version, description and product name from a text block of
 * "name=value" lines. GetVersionInfo reads the block and has it parsed only when the read returned
 * 0, and it passes that result on to the caller. An output whose value is missing or malformed
 * keeps what the caller put there.
 */
#include "base/VersionInfo.h"

#include <charconv>
#include <optional>

namespace {

// The value of a "name=value" line of the block.
std::optional<std::string_view> BlockValue(std::string_view block, std::string_view name) {
    while (!block.empty()) {
        const size_t end = block.find('\n');
        const std::string_view line = block.substr(0, end);
        // Requiring '=' right after the name stops a longer name with the same beginning from
        // matching; the first matching line wins.
        if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == '=')
            return line.substr(name.size() + 1);
        if (end == std::string_view::npos)
            break;
        block.remove_prefix(end + 1);
    }
    return std::nullopt;
}

std::optional<std::array<unsigned, 4>> ParseFileVersion(std::string_view text) {
    std::array<unsigned, 4> numbers{};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            if (at == end || *at != '.')
                return std::nullopt;
            ++at;
        }
        const auto [next, error] = std::from_chars(at, end, numbers[i]);
        if (error != std::errc() || numbers[i] > 0xFFFF)
            return std::nullopt;
        at = next;
    }
    if (at != end)
        return std::nullopt;
    return numbers;
}

} // namespace

std::string VersionText(const std::array<unsigned, 4>& fileVersion) {
    std::string text = std::to_string(fileVersion[0]) + "." + std::to_string(fileVersion[1]);
    const unsigned third = fileVersion[2];
    // Past 'z' the letters would run into punctuation and then into bytes that are no text at all.
    if (third >= 1 && third <= 26)
        text += char('a' + third - 1);
    else if (third > 26)
        text += "." + std::to_string(third);
    return text + PlatformSuffix();
}

void VersionInfoFromBlock(std::string_view block, std::string& version, std::string& description,
                          std::string& product) {
    if (const auto fileVersion = BlockValue(block, "FileVersion"))
        if (const auto numbers = ParseFileVersion(*fileVersion))
            version = VersionText(*numbers);
    const auto translation = BlockValue(block, "Translation");
    if (!translation)
        return;
    // The first eight characters of the Translation value are the prefix of the string names:
    // "041004B0" leads to "041004B0\FileDescription".
    const std::string strings = std::string(translation->substr(0, 8)) + "\\";
    if (const auto text = BlockValue(block, strings + "FileDescription"))
        description = *text;
    if (const auto text = BlockValue(block, strings + "ProductName"))
        product = *text;
}

int GetVersionInfo(std::string& version, std::string& description, std::string& product) {
    std::string block;
    const int result = ReadVersionBlock(RunningProgramFile(), block);
    if (result == 0)
        VersionInfoFromBlock(block, version, description, product);
    return result;
}

/*
 * Converts through std::u8string, which std::filesystem takes and gives as UTF-8 on every
 * platform.
 */
#include "base/Utf8Path.h"

std::filesystem::path Utf8Path(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

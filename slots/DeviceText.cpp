/*
 * Converts text between Latin-1 and UTF-8, and tells what survives the trip by converting it there
 * and back.
 */
#include "slots/DeviceText.h"

#include <algorithm>

std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Utf8FromLatin1(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // 0xE9 becomes C3 A9: the top two bits go into the first byte, the lower six into the
            // second.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool IsPrintableLatin1(const std::string& text) {
    const std::string latin1 = Latin1FromUtf8(text);
    // A character beyond 0xFF has become '?' and comes back different, while a real '?' comes back
    // the same.
    if (Utf8FromLatin1(latin1) != text) {
        return false;
    }
    return std::none_of(latin1.begin(), latin1.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || (b >= 0x7F && b < 0xA0);
    });
}

std::string Latin1FromUtf8(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        len = std::min(len, text.size() - i);
        // The mask keeps the lead byte's payload, 0x1F for two bytes: C3 A9 gives 3, then 3 * 64 +
        // 0x29 = 0xE9.
        unsigned code = len == 1 ? c : c & (0x3F >> (len - 1));
        for (std::size_t k = 1; k < len; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        // A stray byte of 0x80 or more has length 1 and becomes '?', as does a code above 0xFF
        // such as the euro sign.
        out += code <= 0xFF && (len > 1 || c < 0x80) ? static_cast<char>(code) : '?';
        i += len;
    }
    return out;
}

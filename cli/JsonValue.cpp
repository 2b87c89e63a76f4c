/*
 * Wraps the JSON library's ordered value for building output and dumps it as one line that is fit
 * for a terminal.
 */
#include "cli/JsonValue.h"

#include <cstdio>

CJsonValue::CJsonValue(bool boolean) : value(boolean) {}
CJsonValue::CJsonValue(int number) : value(number) {}
CJsonValue::CJsonValue(long long number) : value(number) {}
// Without this overload a string literal would convert to bool and come out as true.
CJsonValue::CJsonValue(const char* text) : value(text) {}
CJsonValue::CJsonValue(std::string text) : value(std::move(text)) {}

CJsonValue CJsonValue::Object() {
    CJsonValue object;
    // A default value is null; this makes an object without members print as {}.
    object.value = nlohmann::ordered_json::object();
    return object;
}

CJsonValue CJsonValue::Array() {
    CJsonValue array;
    array.value = nlohmann::ordered_json::array();
    return array;
}

CJsonValue& CJsonValue::Set(const std::string& key, CJsonValue member) {
    // Setting a key again replaces its value and keeps its place.
    value[key] = std::move(member.value);
    return *this;
}

CJsonValue& CJsonValue::Push(CJsonValue item) {
    value.push_back(std::move(item.value));
    return *this;
}

std::string CJsonValue::Dump() const {
    const std::string text = value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // The library writes U+0080..U+009F as they are (C2 80..C2 9F); outside strings those bytes cannot occur.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (static_cast<unsigned char>(text[i]) == 0xC2 && next >= 0x80 && next < 0xA0) {
            // Six characters and the terminating zero fit.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", next);
            out += escaped;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

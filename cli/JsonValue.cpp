#include "cli/JsonValue.h"

#include <cstdio>

namespace {

// Length of the valid UTF-8 sequence that starts at `i`, or 0 when none does.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1Fu, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0Fu, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07u, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

} // namespace

std::string JsonQuote(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    return out + "\"";
}

CJsonValue::CJsonValue(bool value) : kind(Kind::Bool), boolean(value) {}
CJsonValue::CJsonValue(int value) : kind(Kind::Number), number(value) {}
CJsonValue::CJsonValue(long long value) : kind(Kind::Number), number(value) {}
CJsonValue::CJsonValue(const char* value) : kind(Kind::String), text(value) {}
CJsonValue::CJsonValue(std::string value) : kind(Kind::String), text(std::move(value)) {}

CJsonValue CJsonValue::Object() {
    CJsonValue value;
    value.kind = Kind::Object;
    return value;
}

CJsonValue CJsonValue::Array() {
    CJsonValue value;
    value.kind = Kind::Array;
    return value;
}

CJsonValue& CJsonValue::Set(std::string key, CJsonValue value) {
    members.emplace_back(std::move(key), std::move(value));
    return *this;
}

CJsonValue& CJsonValue::Push(CJsonValue value) {
    items.push_back(std::move(value));
    return *this;
}

std::string CJsonValue::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void CJsonValue::DumpTo(std::string& out) const {
    switch (kind) {
    case Kind::Null:
        out += "null";
        break;
    case Kind::Bool:
        out += boolean ? "true" : "false";
        break;
    case Kind::Number:
        out += std::to_string(number);
        break;
    case Kind::String:
        out += JsonQuote(text);
        break;
    case Kind::Array:
        out += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0)
                out += ',';
            items[i].DumpTo(out);
        }
        out += ']';
        break;
    case Kind::Object:
        out += '{';
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i > 0)
                out += ',';
            out += JsonQuote(members[i].first);
            out += ':';
            members[i].second.DumpTo(out);
        }
        out += '}';
        break;
    }
}

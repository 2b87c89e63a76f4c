/*
 * Turns an entry into its line of JSON and back, and supplies the start times and the lower-case
 * text for searching. Writing goes through the JSON library. Reading tries CFlatLine first and
 * falls back to ParseGeneral, which starts again from an empty entry, so the fast reader may give
 * up at any point without harm. A new field has to be added to the writer and to both readers.
 */
#include "settings/JournalEntry.h"

#include "base/CalendarTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

using Json = nlohmann::json;

namespace {

// Bytes outside A to Z pass unchanged, so the multi-byte characters of UTF-8 stay whole.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// An empty text means "not known" and leaves no key; the reader gets the same empty text back from
// the missing key.
void PutText(Json& object, const char* key, const std::string& value) {
    if (!value.empty())
        object[key] = value;
}

// A key that is missing or holds another type leaves the value as it was, here the default of a
// fresh entry. One odd member therefore does not cost the whole line.
void GetText(const Json& object, const char* key, std::string& value) {
    if (const auto it = object.find(key); it != object.end() && it->is_string())
        value = it->get<std::string>();
}

// Only whole numbers count: 1.5 or "3" in quotes leaves the default standing.
template <typename Number> void GetNumber(const Json& object, const char* key, Number& value) {
    if (const auto it = object.find(key); it != object.end() && it->is_number_integer())
        value = it->get<Number>();
}

bool ParseGeneral(std::string_view line, JournalEntry& entry) {
    // With exceptions switched off, broken JSON yields a discarded value, which is not an object
    // and fails the next test.
    const Json object = Json::parse(line, nullptr, false);
    if (!object.is_object())
        return false;
    // Drops whatever CFlatLine had stored before it gave up on this line.
    entry = {};
    GetText(object, "start", entry.start);
    GetText(object, "op", entry.operation);
    if (entry.start.empty() || entry.operation.empty())
        return false;
    GetNumber(object, "ms", entry.durationMs);
    GetText(object, "user", entry.operatorName);
    GetText(object, "computer", entry.computer);
    GetText(object, "program", entry.program);
    GetText(object, "port", entry.port);
    GetText(object, "hardware", entry.hardware);
    GetText(object, "firmware", entry.firmware);
    GetText(object, "family", entry.family);
    GetText(object, "device", entry.device);
    GetNumber(object, "slot", entry.slot);
    GetText(object, "file", entry.file);
    GetNumber(object, "fileSize", entry.fileSize);
    GetText(object, "fileSha256", entry.fileSha256);
    GetText(object, "dataSha256", entry.dataSha256);
    GetText(object, "text", entry.text);
    GetNumber(object, "result", entry.result);
    GetText(object, "message", entry.message);
    if (const auto it = object.find("cancelled"); it != object.end() && it->is_boolean())
        entry.cancelled = it->get<bool>();
    GetNumber(object, "regionOffset", entry.regionOffset);
    GetNumber(object, "regionLength", entry.regionLength);
    GetText(object, "plate", entry.plate);
    GetText(object, "vin", entry.vin);
    GetText(object, "km", entry.km);
    GetText(object, "customer", entry.customer);
    return true;
}

// The text fields by their keys. CFlatLine looks them up here and ParseJournalLine empties them
// from the same table; a text field left out would keep the text of the line read before.
constexpr std::pair<std::string_view, std::string JournalEntry::*> TextMembers[] = {
    {"start", &JournalEntry::start},
    {"op", &JournalEntry::operation},
    {"user", &JournalEntry::operatorName},
    {"computer", &JournalEntry::computer},
    {"program", &JournalEntry::program},
    {"port", &JournalEntry::port},
    {"hardware", &JournalEntry::hardware},
    {"firmware", &JournalEntry::firmware},
    {"family", &JournalEntry::family},
    {"device", &JournalEntry::device},
    {"file", &JournalEntry::file},
    {"fileSha256", &JournalEntry::fileSha256},
    {"dataSha256", &JournalEntry::dataSha256},
    {"text", &JournalEntry::text},
    {"message", &JournalEntry::message},
    {"plate", &JournalEntry::plate},
    {"vin", &JournalEntry::vin},
    {"km", &JournalEntry::km},
    {"customer", &JournalEntry::customer},
};

// The journal's own lines are flat objects of texts, whole numbers and booleans. Reading those without the
// general parser opens a journal of 100,000 entries at once; any other line goes to the general parser.
class CFlatLine {
public:
    explicit CFlatLine(std::string_view text) : text(text) {}

    // False means only that the line is not of the flat form, not that it is damaged. The entry
    // may then be partly filled. An empty object is accepted here; ParseJournalLine turns it down
    // for want of a start and an operation.
    bool Read(JournalEntry& entry) {
        if (!Take('{'))
            return false;
        if (Take('}'))
            return AtEnd();
        do {
            std::string_view key;
            if (!Key(key) || !Take(':') || !Member(key, entry))
                return false;
        } while (Take(','));
        return Take('}') && AtEnd();
    }

private:
    void Blanks() {
        // Counting '\r' as a blank lets a line pass that still has the first half of a CR LF end.
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r'))
            ++at;
    }
    // Moves on only when the character matches, so a caller can try one and then another, as Read
    // does with ',' and '}'.
    bool Take(char c) {
        Blanks();
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    bool AtEnd() {
        Blanks();
        return at == text.size();
    }
    bool Hex4(unsigned& value) {
        if (at + 4 > text.size())
            return false;
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text[at++];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return false;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        return true;
    }
    // Writes a code point in one to four bytes, the first carrying the length and each later one
    // six bits. 0xE9 takes the second branch: 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9. The last
    // branch is reached only by joined surrogate pairs, since four hex digits end at 0xFFFF.
    static void PutUtf8(unsigned code, std::string& out) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    // Appends to `out` rather than replacing it, which is why ParseJournalLine empties the texts
    // before the reading begins.
    bool String(std::string& out) {
        if (!Take('"'))
            return false;
        while (at < text.size()) {
            const std::size_t quote = text.find('"', at);
            if (quote == std::string_view::npos)
                return false;
            // Finds the end of the stretch that can be copied as it stands: the next quote, or a
            // backslash before it. In a\"b" the quote is at 2 but the backslash at 1, so only "a"
            // is copied, and the escaped quote is handled below instead of ending the text.
            // Looking for the backslash only up to the quote keeps each search from running on
            // through the rest of the line.
            const std::size_t plain = std::min(quote, text.substr(0, quote).find('\\', at));
            out.append(text.substr(at, plain - at));
            at = plain + 1;
            if (text[plain] == '"')
                return true;
            if (at >= text.size())
                return false;
            const char escaped = text[at++];
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                out += escaped;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned code = 0;
                if (!Hex4(code))
                    return false;
                unsigned low = 0;
                if (code >= 0xD800 && code < 0xDC00) {
                    if (!text.substr(at).starts_with("\\u") || (at += 2, !Hex4(low)) || low < 0xDC00 ||
                        low > 0xDFFF)
                        return false;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code < 0xE000) {
                    // A low half without a high one before it is no character.
                    return false;
                }
                PutUtf8(code, out);
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }
    // The journal's keys are plain words: no escapes to undo, nothing to copy.
    bool Key(std::string_view& key) {
        if (!Take('"'))
            return false;
        const std::size_t end = text.find('"', at);
        if (end == std::string_view::npos)
            return false;
        key = text.substr(at, end - at);
        at = end + 1;
        // An escaped quote would have ended the key too early, but its backslash is then still in
        // the key and sends the line to the general parser.
        return key.find('\\') == std::string_view::npos;
    }
    bool Number(std::int64_t& value) {
        Blanks();
        const char* first = text.data() + at;
        // from_chars skips no blanks, hence the call before it, and reports a number too large for
        // 64 bits as an error. Of "1.5" it takes the 1 and stops; Read then finds neither ',' nor
        // '}' at the point and refuses the line.
        const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
        if (error != std::errc())
            return false;
        at += static_cast<std::size_t>(end - first);
        return true;
    }
    bool Boolean(bool& value) {
        Blanks();
        for (const bool candidate : {true, false}) {
            const std::string_view word = candidate ? "true" : "false";
            if (text.substr(at).starts_with(word)) {
                at += word.size();
                value = candidate;
                return true;
            }
        }
        return false;
    }
    // The key decides which kind of value must follow. A value of another kind, such as null or a
    // nested object, makes this false, and the line goes to the general parser.
    bool Member(std::string_view key, JournalEntry& e) {
        std::int64_t number = 0;
        if (key == "ms")
            return Number(e.durationMs);
        if (key == "fileSize")
            return Number(e.fileSize);
        if (key == "regionOffset")
            return Number(e.regionOffset);
        if (key == "regionLength")
            return Number(e.regionLength);
        if (key == "slot" || key == "result") {
            if (!Number(number) || number < INT32_MIN || number > INT32_MAX)
                return false;
            (key == "slot" ? e.slot : e.result) = static_cast<int>(number);
            return true;
        }
        if (key == "cancelled")
            return Boolean(e.cancelled);
        // Length and first letter are compared before the whole key to pass over other names
        // cheaply. No name in the table is empty, so equal lengths also mean that key[0] exists.
        for (const auto& [name, member] : TextMembers)
            if (key.size() == name.size() && key[0] == name[0] && key == name)
                return String(e.*member);
        // A member this version does not know comes from a later one: the general parser skips it.
        return false;
    }

    std::string_view text;
    std::size_t at = 0;
};

} // namespace

// Start, duration, operation and result are written whatever their value; the other fields only
// when they say something, which keeps the lines short. What is left out must be what
// ParseJournalLine presets, or an entry would come back changed.
std::string JournalLine(const JournalEntry& entry) {
    Json object = Json::object();
    object["start"] = entry.start;
    object["ms"] = entry.durationMs;
    object["op"] = entry.operation;
    PutText(object, "user", entry.operatorName);
    PutText(object, "computer", entry.computer);
    PutText(object, "program", entry.program);
    PutText(object, "port", entry.port);
    PutText(object, "hardware", entry.hardware);
    PutText(object, "firmware", entry.firmware);
    PutText(object, "family", entry.family);
    PutText(object, "device", entry.device);
    if (entry.slot != 0)
        object["slot"] = entry.slot;
    PutText(object, "file", entry.file);
    // A size of 0 is a known size, that of an empty file, and is written; only a negative one is
    // left out.
    if (entry.fileSize >= 0)
        object["fileSize"] = entry.fileSize;
    PutText(object, "fileSha256", entry.fileSha256);
    PutText(object, "dataSha256", entry.dataSha256);
    PutText(object, "text", entry.text);
    object["result"] = entry.result;
    PutText(object, "message", entry.message);
    if (entry.cancelled)
        object["cancelled"] = true;
    // An offset without a length describes no region, so the two are written together or not at
    // all.
    if (entry.regionOffset >= 0 && entry.regionLength >= 0) {
        object["regionOffset"] = entry.regionOffset;
        object["regionLength"] = entry.regionLength;
    }
    PutText(object, "plate", entry.plate);
    PutText(object, "vin", entry.vin);
    PutText(object, "km", entry.km);
    PutText(object, "customer", entry.customer);
    // Text that is not UTF-8 (a file name from an old disk) is kept readable rather than refused.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ParseJournalLine(std::string_view line, JournalEntry& entry) {
    // Emptied member by member: an entry read again and again keeps the room its texts had.
    for (const auto& member : TextMembers)
        (entry.*member.second).clear();
    // These must agree with the initial values in JournalEntry: ParseGeneral starts from those,
    // and a key missing from the line has to mean the same on both paths.
    entry.durationMs = 0;
    entry.slot = 0;
    entry.fileSize = -1;
    entry.result = 0;
    entry.cancelled = false;
    entry.regionOffset = -1;
    entry.regionLength = -1;
    // The fast reader checks only the form of the line, so the two fields an entry cannot do
    // without are tested here.
    if (CFlatLine(line).Read(entry) && !entry.start.empty() && !entry.operation.empty())
        return true;
    return ParseGeneral(line, entry);
}

std::string JournalTimeNow() {
    using namespace std::chrono;
    // Seconds and milliseconds come from one reading of the clock; two readings could fall on
    // either side of a full second.
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::tm utc = UtcTime(seconds);
    char text[64];
    // Each part is padded to a fixed width, so that comparing two such texts as strings also
    // compares their times. tm_year counts from 1900 and tm_mon from 0.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

// Brings what the user searches for to the same case as the text from AppendJournalSearchText;
// both use LowerAscii and have to go on doing so.
std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
    return lower;
}

void AppendJournalSearchText(const JournalEntry& entry, std::string& text) {
    for (const std::string* field :
         {&entry.file, &entry.text, &entry.family, &entry.device, &entry.hardware, &entry.firmware,
          &entry.port, &entry.plate, &entry.vin, &entry.customer}) {
        // `text` may already hold other things, such as start times with their capital T and Z, so
        // only the part added from here on is lowered.
        const std::size_t from = text.size();
        text += *field;
        std::transform(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                       text.begin() + static_cast<std::ptrdiff_t>(from), LowerAscii);
        // The line end keeps a search from matching across two fields: plate "AB" followed by VIN
        // "12" is not found by "ab12".
        text += '\n';
    }
}

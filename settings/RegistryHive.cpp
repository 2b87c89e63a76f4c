/*
 * Converts registry contents between REGEDIT4 text and an in-memory list of keys and values. Parse
 * splits the text into numbered lines, takes each as header, key or value, and stores the results
 * through AddKey and Set; Format walks the same lists back into text, falling back to hex lists
 * for data that has no simpler notation. Keys and values sit in vectors in the order they were
 * first added, while hash maps from upper-cased names hold their positions. Each addition extends
 * a vector and its map together, so an index found in a map is valid for its vector.
 */
#include "settings/RegistryHive.h"

#include "base/StringTable.h"
#include "settings/SettingsError.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const kHeader = "REGEDIT4";

// Changes only a to z, whatever the locale. Other bytes pass through, so accented letters that
// differ in case stay different in key and value names.
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperText(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
    return upper;
}

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

bool StartsWithText(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::string_view Trim(std::string_view s) {
    return TrimRight(TrimLeft(s));
}

// Strips backslashes at both ends only, so "\SOFTWARE\" and "SOFTWARE" name the same key and the
// root itself becomes an empty path.
std::string NormalKey(std::string_view key) {
    while (!key.empty() && key.front() == '\\')
        key.remove_prefix(1);
    while (!key.empty() && key.back() == '\\')
        key.remove_suffix(1);
    return std::string(key);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = Upper(c);
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads a hexadecimal number of 1 to `maxDigits` digits that must fill `text`.
std::optional<uint32_t> ParseHex(std::string_view text, size_t maxDigits) {
    // The length limit also guards the arithmetic below: callers allow at most 8 digits, which
    // just fill 32 bits.
    if (text.empty() || text.size() > maxDigits)
        return std::nullopt;
    uint32_t number = 0;
    for (char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return std::nullopt;
        // For "1f" the number goes from 0 to 1, then to 1 * 16 + 15 = 31.
        number = number * 16 + static_cast<uint32_t>(digit);
    }
    return number;
}

// The counterpart of TakeQuoted: it escapes just the two characters that TakeQuoted would
// otherwise take as an escape or as the end of the text.
std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// Lines of a hive file with their numbers, for parsing and for error messages.
class CLineReader {
public:
    // The lines are views into `text`, not copies, so the text must outlive the reader.
    CLineReader(const std::string& text, std::string fileName) : file(std::move(fileName)) {
        std::string_view rest = text;
        // A UTF-8 byte order mark would otherwise become part of the first line and make the
        // header comparison fail.
        if (rest.substr(0, 3) == "\xEF\xBB\xBF")
            rest.remove_prefix(3);
        while (!rest.empty()) {
            const size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            lines.push_back(line);
            // A last line without a line feed is still stored, and a line feed at the very end
            // adds no empty line after it.
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }

    bool AtEnd() const { return next >= lines.size(); }
    // Callers check AtEnd first; there is no bounds check here.
    std::string_view Take() { return lines[next++]; }
    // Since Take has already moved on, this is the number, counted from 1, of the line last taken.
    size_t LineNumber() const { return next; }

    [[noreturn]] void Fail(const std::string& what, size_t line) const {
        throw CSettingsError(LoadStr(IdSettingsUnreadable) + " \"" + file + "\", " + LoadStr(IdSettingsLine) +
                             " " + std::to_string(line) + ": " + what);
    }

private:
    std::string file;
    std::vector<std::string_view> lines;
    size_t next = 0;
};

// Reads a quoted text at the start of `s`, undoing the \\ and \" escapes; `s` is left after the closing
// quote.
std::optional<std::string> TakeQuoted(std::string_view& s) {
    if (s.empty() || s.front() != '"')
        return std::nullopt;
    std::string out;
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] == '"') {
            s.remove_prefix(i + 1);
            return out;
        }
        // The backslash is dropped and the character after it taken as it is, so an escaped quote
        // does not end the text.
        if (s[i] == '\\' && i + 1 < s.size())
            ++i;
        out += s[i];
    }
    return std::nullopt;
}

// An empty list is valid and gives no bytes, but an empty item is not: "01,,02" and "01,02," both
// fail.
std::optional<std::vector<uint8_t>> ParseBytes(std::string_view list) {
    std::vector<uint8_t> bytes;
    list = Trim(list);
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const auto byte = ParseHex(Trim(list.substr(0, comma)), 2);
        if (!byte)
            return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(*byte));
        if (comma == std::string_view::npos)
            break;
        list = Trim(list.substr(comma + 1));
        if (list.empty())
            return std::nullopt;
    }
    return bytes;
}

// Parses the data after "name"=; hex lists may continue on the following lines after a trailing backslash.
std::optional<CRegValue> ParseData(std::string_view data, CLineReader& reader) {
    CRegValue value;
    if (data.substr(0, 1) == "\"") {
        auto text = TakeQuoted(data);
        if (!text || !Trim(data).empty())
            return std::nullopt;
        return CRegValue::FromString(*text);
    }
    if (StartsWithText(data, "dword:")) {
        // All 32 bits are accepted, so "dword:ffffffff" gives -1.
        const auto number = ParseHex(TrimRight(data.substr(6)), 8);
        if (!number)
            return std::nullopt;
        return CRegValue::FromInteger(static_cast<int32_t>(*number));
    }
    if (StartsWithText(data, "hex:")) {
        value.type = RegType::Binary;
        data.remove_prefix(4);
    } else if (StartsWithText(data, "hex(")) {
        // In "hex(2):41,00" the closing pair is found at 5, the type is the one digit from
        // position 4, and 7 characters are removed to leave "41,00". The type may be a number that
        // RegType does not name.
        const size_t close = data.find("):");
        const auto type =
            close == std::string_view::npos ? std::nullopt : ParseHex(data.substr(4, close - 4), 8);
        if (!type)
            return std::nullopt;
        value.type = static_cast<RegType>(*type);
        data.remove_prefix(close + 2);
    } else {
        return std::nullopt;
    }
    // An owned string is needed here, because the continuation lines are joined onto it.
    std::string list(TrimRight(data));
    while (!list.empty() && list.back() == '\\') {
        list.pop_back();
        // A backslash promises another line, so a text that ends here is cut short and the value
        // is refused.
        if (reader.AtEnd())
            return std::nullopt;
        list += TrimRight(TrimLeft(reader.Take()));
    }
    auto bytes = ParseBytes(list);
    if (!bytes)
        return std::nullopt;
    value.data = std::move(*bytes);
    return value;
}

// A text qualifies for quotes only if reading it back gives the same bytes: one zero, at the end,
// and no line break, which would split the line for the reader. Other String data is written as
// "hex(1):".
bool IsPlainText(const CRegValue& value) {
    const auto& d = value.data;
    return value.type == RegType::String && !d.empty() && d.back() == 0 &&
           std::none_of(d.begin(), d.end() - 1, [](uint8_t b) { return b == 0 || b == '\r' || b == '\n'; });
}

std::string FormatData(const CRegValue& value) {
    if (IsPlainText(value))
        return Quote(*value.AsString());
    // A Dword of another length cannot be written as eight digits; it goes out as "hex(4):" with
    // the bytes it has.
    if (value.type == RegType::Dword && value.data.size() == 4) {
        char text[16];
        std::snprintf(text, sizeof text, "dword:%08x", static_cast<uint32_t>(*value.AsInteger()));
        return text;
    }
    char prefix[24];
    if (value.type == RegType::Binary)
        std::snprintf(prefix, sizeof prefix, "hex:");
    else
        std::snprintf(prefix, sizeof prefix, "hex(%x):", static_cast<uint32_t>(value.type));
    std::string out = prefix;
    // Counts from the start of the data; the value's name before it is not included.
    size_t column = out.size();
    for (size_t i = 0; i < value.data.size(); ++i) {
        char byte[4];
        std::snprintf(byte, sizeof byte, "%02x", value.data[i]);
        out += byte;
        column += 2;
        if (i + 1 < value.data.size()) {
            out += ',';
            ++column;
            // A break comes only after a comma, so the last byte is never followed by a backslash.
            // With "hex:" the first line takes 24 bytes, as 4 + 24 * 3 = 76 is the first count
            // above 74; later lines start at 2 and take 25. ParseData trims the two spaces of
            // indent.
            if (column > 74) {
                out += "\\\n  ";
                column = 2;
            }
        }
    }
    return out;
}

} // namespace

CRegValue CRegValue::FromString(const std::string& text) {
    CRegValue value;
    value.type = RegType::String;
    value.data.assign(text.begin(), text.end());
    value.data.push_back(0);
    return value;
}

CRegValue CRegValue::FromInteger(int32_t number) {
    // Shifting the unsigned form gives the same bytes on any machine: 258 becomes 02 01 00 00 and
    // -1 becomes ff ff ff ff.
    const auto bits = static_cast<uint32_t>(number);
    CRegValue value;
    value.type = RegType::Dword;
    value.data = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                  static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
    return value;
}

std::optional<std::string> CRegValue::AsString() const {
    if (type != RegType::String && type != RegType::ExpandString)
        return std::nullopt;
    // Stops at the first zero, or takes all the bytes when there is none, so data read from a hex
    // list needs no terminator.
    const auto end = std::find(data.begin(), data.end(), uint8_t{0});
    return std::string(data.begin(), end);
}

std::optional<int32_t> CRegValue::AsInteger() const {
    if (type != RegType::Dword || data.size() != 4)
        return std::nullopt;
    // The top byte is widened to unsigned before the shift, since as an int it could run into the
    // sign bit.
    const uint32_t bits = data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24;
    return static_cast<int32_t>(bits);
}

CHiveContent::CHiveContent(std::string rootName) : root(std::move(rootName)) {}

// Stops at the first line it cannot read by throwing, so a caller never gets a partly filled hive.
// A text with nothing but blank lines and comments gives an empty hive, even without a header.
CHiveContent CHiveContent::Parse(const std::string& text, const std::string& rootName,
                                 const std::string& fileName) {
    CHiveContent hive(rootName);
    CLineReader reader(text, fileName);
    bool headerSeen = false;
    Key* current = nullptr;
    while (!reader.AtEnd()) {
        const std::string_view line = Trim(reader.Take());
        // Kept before ParseData runs, because that may take continuation lines; an error then
        // names the line where the value starts.
        const size_t number = reader.LineNumber();
        if (line.empty() || line.front() == ';')
            continue;
        if (!headerSeen) {
            if (line != kHeader)
                reader.Fail(LoadStr(IdHiveNotRegedit), number);
            headerSeen = true;
            continue;
        }
        if (line.front() == '[') {
            if (line.back() != ']')
                reader.Fail(LoadStr(IdHiveBadKeyLine), number);
            const std::string_view name = line.substr(1, line.size() - 2);
            // The backslash after the root name matters: without it a longer name that merely
            // begins with the root's would pass.
            if (!SameText(name, rootName) && !StartsWithText(name, rootName + "\\"))
                reader.Fail(LoadStr(IdHiveKeyOutsideRoot) + " " + rootName, number);
            const std::string path = NormalKey(name.substr(rootName.size()));
            hive.AddKey(path);
            // Looked up again after each AddKey, since a new key can move the vector's elements. A
            // key listed twice leads back to its first entry, and the values of both sections are
            // merged.
            current = hive.FindKey(path);
            continue;
        }
        if (!current)
            reader.Fail(LoadStr(IdHiveValueOutsideKey), number);
        std::string_view rest = line;
        std::optional<std::string> name;
        if (rest.front() == '@') {
            rest.remove_prefix(1);
            // The default value is stored under an empty name, which Format turns back into @.
            name = "";
        } else {
            name = TakeQuoted(rest);
        }
        rest = TrimLeft(rest);
        if (!name || rest.empty() || rest.front() != '=')
            reader.Fail(LoadStr(IdHiveBadValueLine), number);
        const auto value = ParseData(TrimLeft(rest.substr(1)), reader);
        if (!value)
            reader.Fail(LoadStr(IdHiveBadData) + " \"" + *name + "\"", number);
        // The current key is already listed, so Set adds no key here and `current` stays valid.
        hive.Set(current->path, *name, *value);
    }
    return hive;
}

// Comments and blank lines of a parsed text are not kept, and the root is written as the
// constructor received it.
std::string CHiveContent::Format() const {
    std::string out = std::string(kHeader) + "\n\n";
    for (const Key& key : keys) {
        out += "[" + root + (key.path.empty() ? "" : "\\" + key.path) + "]\n";
        for (const Value& v : key.values)
            out += (v.name.empty() ? "@" : Quote(v.name)) + "=" + FormatData(v.value) + "\n";
        out += "\n";
    }
    return out;
}

// The pointer holds only until a key is added. A key known just through its subkeys has no entry
// and gives nullptr, although HasKey says it exists.
CHiveContent::Key* CHiveContent::FindKey(const std::string& key) {
    const auto it = keyIndex.find(UpperText(NormalKey(key)));
    return it == keyIndex.end() ? nullptr : &keys[it->second];
}

const CHiveContent::Key* CHiveContent::FindKey(const std::string& key) const {
    // Casting const away is harmless because the other overload only looks up and changes nothing.
    return const_cast<CHiveContent*>(this)->FindKey(key);
}

bool CHiveContent::HasKey(const std::string& key) const {
    const std::string path = NormalKey(key);
    // A key listed only through its subkeys exists too, as it would after importing the file.
    return path.empty() || knownKeys.contains(UpperText(path));
}

void CHiveContent::AddKey(const std::string& key) {
    const std::string path = NormalKey(key);
    const std::string upper = UpperText(path);
    // The index stored is the place the push_back below is about to fill. Positions, unlike
    // pointers, stay right when the vector grows or the whole hive is copied.
    if (!keyIndex.try_emplace(upper, keys.size()).second)
        return;
    keys.push_back(Key{path, {}, {}});
    // The key and every key above it exist from now on; above a key already known, all are known.
    for (std::string_view above = upper; knownKeys.insert(std::string(above)).second;) {
        // Adding A\B\C records A\B\C, A\B and A. The root is not recorded; HasKey answers for it
        // by the empty path.
        const size_t cut = above.rfind('\\');
        if (cut == std::string_view::npos)
            break;
        above = above.substr(0, cut);
    }
}

// The result points into the hive and may dangle after a later Set or AddKey.
const CRegValue* CHiveContent::Find(const std::string& key, const std::string& name) const {
    const Key* k = FindKey(key);
    if (!k)
        return nullptr;
    const auto it = k->valueIndex.find(UpperText(name));
    return it == k->valueIndex.end() ? nullptr : &k->values[it->second].value;
}

std::vector<std::string> CHiveContent::Keys() const {
    std::vector<std::string> paths;
    for (const Key& k : keys)
        paths.push_back(k.path);
    return paths;
}

std::vector<std::string> CHiveContent::ValueNames(const std::string& key) const {
    std::vector<std::string> names;
    if (const Key* k = FindKey(key))
        for (const Value& v : k->values)
            names.push_back(v.name);
    return names;
}

bool CHiveContent::Set(const std::string& key, const std::string& name, const CRegValue& value) {
    if (!HasKey(key))
        return false;
    // The key may be the root or known only through its subkeys; it needs an entry of its own
    // before it can hold a value, and gets one at the end of the list.
    AddKey(key);
    Key* k = FindKey(key);
    // A name already present, in whatever case, keeps its place and first spelling and takes the
    // new data, so the last of two equal names in a file wins.
    const auto [it, added] = k->valueIndex.try_emplace(UpperText(name), k->values.size());
    if (added)
        k->values.push_back(Value{name, value});
    else
        k->values[it->second].value = value;
    return true;
}

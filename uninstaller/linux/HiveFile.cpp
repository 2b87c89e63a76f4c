/*
 * Keeps a hive in memory as an ordered list of keys with their value lines, filled from the text
 * file and written back as a whole. Queries and edits work on that list alone, so a change reaches
 * the disk only through Save. A value's data is not stored apart: the readers cut it out of the
 * raw line when asked, which lets types that are not interpreted pass through unchanged. The lock
 * sits on a file of its own because Save puts a new file in the hive's place, and a lock on the
 * replaced one would not bind later openers.
 */
#include "uninstaller/linux/HiveFile.h"

#include "uninstaller/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name of a value line ("Name"=... or @=...) and the position of its "=", or nothing.
std::optional<std::pair<std::string, std::size_t>> ValueName(const std::string& line) {
    if (line.starts_with("@="))
        return std::pair<std::string, std::size_t>{"", 1};
    if (!line.starts_with('"'))
        return std::nullopt;
    std::string name;
    for (std::size_t i = 1; i < line.size(); ++i) {
        // A backslash takes the next character as it stands, so an escaped quote does not end the
        // name.
        if (line[i] == '\\' && i + 1 < line.size()) {
            name += line[++i];
        } else if (line[i] == '"') {
            if (i + 1 < line.size() && line[i + 1] == '=')
                return std::pair<std::string, std::size_t>{name, i + 1};
            return std::nullopt;
        } else {
            name += line[i];
        }
    }
    return std::nullopt;
}

// Expects a line that ValueName accepts, as the stored ones are: in "Count"=dword:0000000a the "="
// is at 7, so the data starts at 8.
std::string Data(const std::string& line) {
    return line.substr(ValueName(line)->second + 1);
}

// The reverse of the unescaping in ValueName, so that a written name is read back the same.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\\' || c == '"')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// The backslash test keeps R\Apple from counting as below R\App; the size test before it makes
// that index valid and leaves out the parent itself.
bool IsBelow(const std::string& key, const std::string& parent) {
    return key.size() > parent.size() + 1 && StartsWithNoCase(key, parent) && key[parent.size()] == '\\';
}

} // namespace

CHiveFile::CHiveFile(std::string path) : path(std::move(path)) {}

// On failure the keys read so far stay in the list, so the result has to be checked before the
// hive is used.
bool CHiveFile::Load() {
    keys.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        struct stat info;
        // Only a file that does not exist counts as empty. Were an unreadable one let through, the
        // next Save would replace it with an almost empty hive.
        return stat(path.c_str(), &info) != 0 && errno == ENOENT;
    }
    std::string line;
    bool header = false;
    while (std::getline(in, line)) {
        line = Trimmed(line);
        if (line.empty() || line.starts_with(';'))
            continue;
        if (!header) {
            if (line != "REGEDIT4")
                return false;
            header = true;
        } else if (line.starts_with('[') && line.ends_with(']') && line.size() > 2 && line[1] != '-') {
            // A "[-" line is not taken as a key; it fits no later branch either and fails the
            // load.
            keys.push_back({line.substr(1, line.size() - 2), {}});
        } else if (auto name = ValueName(line); name && !keys.empty()) {
            std::string whole = line;
            // A trailing backslash continues the data on the next line. The carriage return is
            // removed because it would hide that backslash from this test.
            while (whole.ends_with('\\') && std::getline(in, line)) {
                if (line.ends_with('\r'))
                    line.pop_back();
                whole += "\n" + line;
            }
            keys.back().values.push_back({name->first, whole});
        } else {
            return false;
        }
    }
    return !in.bad();
}

bool CHiveFile::Save() const {
    std::ostringstream text;
    text << "REGEDIT4\n";
    for (const Key& key : keys) {
        text << "\n[" << key.name << "]\n";
        for (const Value& value : key.values)
            text << value.line << "\n";
    }
    const std::string content = text.str();
    // The temporary file lies beside the hive, since rename cannot cross file systems.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    // mkstemp creates the file for its owner alone, so the old hive's mode is carried over.
    struct stat info;
    if (stat(path.c_str(), &info) == 0)
        fchmod(fd, info.st_mode & 07777);
    bool written = write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    // The calls stand before "&& written" so that they run even after a failed write. The sync
    // comes before the rename, so the hive's name is not given to content that has yet to reach
    // the disk.
    written = fsync(fd) == 0 && written;
    written = close(fd) == 0 && written;
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

// The pointer leads into the list and holds only until a key is added or removed.
CHiveFile::Key* CHiveFile::FindKey(const std::string& name) {
    auto found =
        std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return EqualNoCase(key.name, name); });
    return found == keys.end() ? nullptr : &*found;
}

const CHiveFile::Key* CHiveFile::FindKey(const std::string& name) const {
    return const_cast<CHiveFile*>(this)->FindKey(name);
}

const CHiveFile::Value* CHiveFile::FindValue(const std::string& key, const std::string& name) const {
    const Key* found = FindKey(key);
    if (!found)
        return nullptr;
    for (const Value& value : found->values)
        if (EqualNoCase(value.name, name))
            return &value;
    return nullptr;
}

// Gives just the next part of the path: asked for R\A, a key R\A\B\C yields B.
std::optional<std::string> CHiveFile::FirstSubkey(const std::string& key) const {
    for (const Key& candidate : keys)
        if (IsBelow(candidate.name, key)) {
            const std::string rest = candidate.name.substr(key.size() + 1);
            return rest.substr(0, rest.find('\\'));
        }
    return std::nullopt;
}

bool CHiveFile::DeleteKey(const std::string& key) {
    if (FirstSubkey(key))
        return false;
    const auto found =
        std::find_if(keys.begin(), keys.end(), [&](const Key& k) { return EqualNoCase(k.name, key); });
    if (found == keys.end())
        return false;
    keys.erase(found);
    return true;
}

bool CHiveFile::DeleteValue(const std::string& key, const std::string& name) {
    Key* found = FindKey(key);
    if (!found)
        return false;
    const auto before = found->values.size();
    std::erase_if(found->values, [&](const Value& value) { return EqualNoCase(value.name, name); });
    return found->values.size() != before;
}

std::optional<std::string> CHiveFile::ReadString(const std::string& key, const std::string& name) const {
    const Value* value = FindValue(key, name);
    if (!value)
        return std::nullopt;
    const std::string data = Data(value->line);
    if (data.size() < 2 || !data.starts_with('"') || !data.ends_with('"'))
        return std::nullopt;
    std::string text;
    // Runs from behind the opening quote to before the closing one; the bound on the escape keeps
    // it from swallowing the closing quote.
    for (std::size_t i = 1; i + 1 < data.size(); ++i) {
        if (data[i] == '\\' && i + 2 < data.size())
            ++i;
        text += data[i];
    }
    return text;
}

std::optional<std::uint32_t> CHiveFile::ReadDword(const std::string& key, const std::string& name) const {
    const Value* value = FindValue(key, name);
    if (!value)
        return std::nullopt;
    const std::string data = Data(value->line);
    // "dword:" and exactly eight hex digits make 14 characters, so the conversion below can
    // neither throw nor overflow.
    if (!data.starts_with("dword:") || data.size() != 14 ||
        data.find_first_not_of("0123456789abcdefABCDEF", 6) != std::string::npos)
        return std::nullopt;
    return static_cast<std::uint32_t>(std::stoul(data.substr(6), nullptr, 16));
}

void CHiveFile::WriteDword(const std::string& key, const std::string& name, std::uint32_t value) {
    Key* found = FindKey(key);
    if (!found) {
        keys.push_back({key, {}});
        found = &keys.back();
    }
    char data[16];
    // Padding to eight digits gives the form ReadDword demands: 10 becomes dword:0000000a.
    std::snprintf(data, sizeof data, "dword:%08x", value);
    const std::string line = (name.empty() ? std::string("@") : "\"" + Escaped(name) + "\"") + "=" + data;
    for (Value& existing : found->values)
        if (EqualNoCase(existing.name, name)) {
            // The new line takes the old one's place in the order, whatever type the value had.
            existing.line = line;
            return;
        }
    found->values.push_back({name, line});
}

CHiveLock::CHiveLock(const std::string& hivePath) {
    // The lock file is left behind on purpose of the scheme: if it were deleted, two processes
    // could each lock a different file of that name.
    fd = open((hivePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0 && flock(fd, LOCK_EX) != 0) {
        close(fd);
        fd = -1;
    }
}

CHiveLock::~CHiveLock() {
    if (fd >= 0)
        close(fd);
}

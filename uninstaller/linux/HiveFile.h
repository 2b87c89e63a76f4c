#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One registry hive kept as a REGEDIT4 text file: a "[ROOT\Key\Path]" line per key followed by its values
// ("Name"="text", "Name"=dword:0000000a, other types as hex lines, kept as they stand). Key and value names
// are compared without regard to case. Load reads the file afresh; Save replaces it atomically. Callers that
// change a hive hold its CHiveLock from Load to Save.
class CHiveFile {
public:
    explicit CHiveFile(std::string path);

    // A missing file is an empty hive; a file that cannot be read or parsed fails and is never rewritten.
    bool Load();
    bool Save() const;

    std::optional<std::string> FirstSubkey(const std::string& key) const;
    // Only a key without subkeys can be deleted.
    bool DeleteKey(const std::string& key);
    bool DeleteValue(const std::string& key, const std::string& name);
    std::optional<std::string> ReadString(const std::string& key, const std::string& name) const;
    std::optional<std::uint32_t> ReadDword(const std::string& key, const std::string& name) const;
    void WriteDword(const std::string& key, const std::string& name, std::uint32_t value);

private:
    struct Value {
        std::string name; // empty for the default value "@"
        std::string line; // as written, continuation lines included
    };
    struct Key {
        std::string name;
        std::vector<Value> values;
    };

    Key* FindKey(const std::string& name);
    const Key* FindKey(const std::string& name) const;
    const Value* FindValue(const std::string& key, const std::string& name) const;

    std::string path;
    std::vector<Key> keys;
};

// The advisory lock under which a hive is changed, held on "<hive>.lock" beside it.
class CHiveLock {
public:
    explicit CHiveLock(const std::string& hivePath);
    ~CHiveLock();
    CHiveLock(const CHiveLock&) = delete;
    CHiveLock& operator=(const CHiveLock&) = delete;

    bool Held() const { return fd >= 0; }

private:
    int fd = -1;
};

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Registry value types, with the numbers they carry in hive files (REG_SZ, REG_EXPAND_SZ, REG_BINARY,
// REG_DWORD). A hive may hold other numbers: they are kept as they are.
enum class RegType : uint32_t { String = 1, ExpandString = 2, Binary = 3, Dword = 4 };

// A value as the registry keeps it: a type and its raw bytes (text with its terminating zero, a double word
// in little-endian order).
struct CRegValue {
    RegType type = RegType::String;
    std::vector<uint8_t> data;

    static CRegValue FromString(const std::string& text);
    static CRegValue FromInteger(int32_t number);
    // The text of a String or ExpandString value; nullopt for any other type.
    std::optional<std::string> AsString() const;
    // The number of a Dword value; nullopt for any other type.
    std::optional<int32_t> AsInteger() const;

    bool operator==(const CRegValue&) const = default;
};

// The keys and values of one hive, in the REGEDIT4 text format that registry editors export. Key paths are
// given below the root ("SOFTWARE\BRUMANTIS"); keys and value names compare without regard to case.
class CHiveContent {
public:
    explicit CHiveContent(std::string rootName);

    // Throws CSettingsError naming `fileName` and the line when the text is not a hive of this root.
    static CHiveContent Parse(const std::string& text, const std::string& rootName,
                              const std::string& fileName);
    std::string Format() const;

    bool HasKey(const std::string& key) const;
    void AddKey(const std::string& key);
    // The keys listed, in stored order.
    std::vector<std::string> Keys() const;
    const CRegValue* Find(const std::string& key, const std::string& name) const;
    // The names of the key's values in stored order; none when the key does not exist.
    std::vector<std::string> ValueNames(const std::string& key) const;
    // False when the key does not exist.
    bool Set(const std::string& key, const std::string& name, const CRegValue& value);

private:
    struct Value {
        std::string name;
        CRegValue value;
    };
    struct Key {
        std::string path;
        std::vector<Value> values;
        // Upper-cased name -> index in values, so that a hive of many values is read in linear time.
        std::unordered_map<std::string, size_t> valueIndex;
    };
    Key* FindKey(const std::string& key);
    const Key* FindKey(const std::string& key) const;

    std::string root;
    std::vector<Key> keys;
    // Upper-cased path -> index in keys.
    std::unordered_map<std::string, size_t> keyIndex;
    // Upper-cased paths of every listed key and of every key above one.
    std::unordered_set<std::string> knownKeys;
};

// One root of the registry store: on POSIX systems the hive file $XDG_CONFIG_HOME/BRUMANTIS/<root>.reg, on
// Windows the real registry (the program's keys only; a refused write to HKEY_LOCAL_MACHINE goes to the same
// key under HKEY_CURRENT_USER, which is read first from then on). Every call sees the store as it is now;
// changes are written at once. One source per platform.
class CRegistryHive {
public:
    explicit CRegistryHive(std::string rootName);

    static std::filesystem::path Folder();
    // Where the store lives, for messages: the hive file, or the registry path of the program's key.
    const std::filesystem::path& File() const { return file; }

    // An absent file is an empty hive. A hive file is parsed again only when it changed: the process keeps
    // the contents of the last read of each, shared by every reader.
    std::shared_ptr<const CHiveContent> Read() const;
    // Applies `change` to the current contents and writes them back when it returns true. The write happens
    // under the hive's lock on contents read under that lock, so concurrent changes are never lost.
    void Update(const std::function<bool(CHiveContent&)>& change);

    // When a read of this process found none of the program's keys and copied those of an installation of the
    // 2004 program (Windows: its 32-bit keys and the user's VirtualStore), a line for the link trace saying
    // from where and into where; given once, empty otherwise.
    static std::string TakeCopyNote();

private:
    std::string root;
    std::filesystem::path file;
};

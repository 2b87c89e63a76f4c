#pragma once

#include "settings/RegistryHive.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Named values in subkeys of the product key of the machine-wide hive. Each call reads or writes the hive
// file itself, so its effect is stored when it returns. Failures throw CSettingsError.
class CAppRegistry {
public:
    CAppRegistry();

    const std::filesystem::path& File() const { return hive.File(); }

    // Creates the subkey when missing and gives the value `defaultText` when it is absent.
    int EnsureString(const std::string& subkey, const std::string& name, const std::string& defaultText);
    int EnsureInteger(const std::string& subkey, const std::string& name, int32_t defaultNumber);

    // A missing subkey or value gives the empty text.
    std::string ReadString(const std::string& subkey, const std::string& name);
    void WriteString(const std::string& subkey, const std::string& name, const std::string& text);
    // A missing subkey or value is an error.
    int32_t ReadInteger(const std::string& subkey, const std::string& name);
    void WriteInteger(const std::string& subkey, const std::string& name, int32_t number);
    // The names of the subkey's values; none when the subkey is missing.
    std::vector<std::string> ValueNames(const std::string& subkey);

    // While one lives, Ensure in every CAppRegistry of this thread gathers the defaults that are missing
    // instead of writing each, and the reads see them as if stored; Store() writes them all in one update of
    // the hive. A start that fails before Store() (a value of the wrong type, say) leaves the hive as it was.
    class CDefaults {
    public:
        CDefaults();
        ~CDefaults();
        CDefaults(const CDefaults&) = delete;
        CDefaults& operator=(const CDefaults&) = delete;

        void Store();

    private:
        friend class CAppRegistry;
        struct Missing {
            std::string key;
            std::string name;
            CRegValue value;
        };
        CDefaults* outer;
        std::vector<Missing> missing;
    };

    // While one lives, the reads share one copy of the hive, read by the first of them and read again only
    // after a write; a value that the copy holds already needs nothing for Ensure. So a pass over many values
    // reads the store once, however large it is.
    class CReadOnce {
    public:
        explicit CReadOnce(CAppRegistry& registry);
        ~CReadOnce();
        CReadOnce(const CReadOnce&) = delete;
        CReadOnce& operator=(const CReadOnce&) = delete;

    private:
        CAppRegistry& registry;
    };

private:
    std::string KeyPath(const std::string& subkey) const;
    void Ensure(const std::string& subkey, const std::string& name, const CRegValue& defaultValue);
    void Write(const std::string& subkey, const std::string& name, const CRegValue& value);
    [[noreturn]] void Fail(const std::string& message) const;
    [[noreturn]] void FailWrongType(const std::string& name) const;
    // A value gathered under CDefaults, else the stored one.
    const CRegValue* Find(const std::string& key, const std::string& name);
    // The hive's contents: the shared copy under CReadOnce, otherwise read afresh. A hive that cannot be read
    // throws its own message, naming the file and line.
    const CHiveContent& Content();

    CRegistryHive hive;
    int readOnce = 0; // the CReadOnce alive, which may nest
    std::shared_ptr<const CHiveContent> copy;
};

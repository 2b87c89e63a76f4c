#pragma once

#include "settings/RegistryHive.h"

#include <cstdint>
#include <optional>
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

    // While one lives, the reads share one copy of the hive, read by the first of them and read again only
    // after a write; a value that the copy holds already needs nothing for Ensure. So a pass over many values
    // reads the file once, however large it is.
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
    // The hive's contents: the shared copy under CReadOnce, otherwise read afresh. Read failures are thrown
    // with `failureText` in front.
    const CHiveContent& Content(const std::string& failureText);

    CRegistryHive hive;
    int readOnce = 0; // the CReadOnce alive, which may nest
    std::optional<CHiveContent> copy;
};

#include "settings/AppRegistry.h"

#include "settings/SettingsError.h"

namespace {

const char* const kRoot = "HKEY_LOCAL_MACHINE";
const char* const kProductKey = "\\SOFTWARE\\BRUMANTIS\\TRV2004\\";

// The key is named whole, its root included.
std::string CreateKeyText(const std::string& key) {
    return "Failed to create key " + std::string(kRoot) + key;
}
std::string SetDataText(const std::string& name) {
    return "Failed to set data for '" + name + "'";
}
std::string GetDataText(const std::string& name) {
    return "Failed to get data for '" + name + "'";
}
std::string DataTypeText(const std::string& name) {
    return "Invalid data type for '" + name + "'";
}

// Runs a hive operation and puts the operation's own text in front of a file failure.
template <typename Operation> auto WithText(const std::string& text, Operation operation) {
    try {
        return operation();
    } catch (const CSettingsError& error) {
        throw CSettingsError(text + ": " + error.what());
    }
}

} // namespace

CAppRegistry::CAppRegistry() : hive(kRoot) {}

std::string CAppRegistry::KeyPath(const std::string& subkey) const {
    return kProductKey + subkey;
}

void CAppRegistry::Fail(const std::string& message) const {
    throw CSettingsError(message + " (" + hive.File().string() + ")");
}

void CAppRegistry::Ensure(const std::string& subkey, const std::string& name, const CRegValue& defaultValue) {
    const std::string key = KeyPath(subkey);
    bool creatingKey = false;
    if (readOnce > 0 && Content(SetDataText(name)).Find(key, name))
        return;
    copy.reset();
    try {
        hive.Update([&](CHiveContent& content) {
            creatingKey = !content.HasKey(key);
            if (!creatingKey && content.Find(key, name))
                return false;
            content.AddKey(key);
            content.Set(key, name, defaultValue);
            return true;
        });
    } catch (const CSettingsError& error) {
        throw CSettingsError((creatingKey ? CreateKeyText(key) : SetDataText(name)) + ": " + error.what());
    }
}

int CAppRegistry::EnsureString(const std::string& subkey, const std::string& name,
                               const std::string& defaultText) {
    Ensure(subkey, name, CRegValue::FromString(defaultText));
    return 0;
}

int CAppRegistry::EnsureInteger(const std::string& subkey, const std::string& name, int32_t defaultNumber) {
    Ensure(subkey, name, CRegValue::FromInteger(defaultNumber));
    return 0;
}

void CAppRegistry::Write(const std::string& subkey, const std::string& name, const CRegValue& value) {
    const std::string key = KeyPath(subkey);
    bool keyFound = true;
    copy.reset();
    WithText(SetDataText(name), [&] {
        hive.Update([&](CHiveContent& content) {
            keyFound = content.HasKey(key);
            // A value that already holds the data needs no write.
            const CRegValue* stored = content.Find(key, name);
            return keyFound && !(stored && *stored == value) && content.Set(key, name, value);
        });
    });
    if (!keyFound)
        Fail(SetDataText(name));
}

std::string CAppRegistry::ReadString(const std::string& subkey, const std::string& name) {
    const CRegValue* value = Content(GetDataText(name)).Find(KeyPath(subkey), name);
    if (!value)
        return "";
    const auto text = value->AsString();
    if (!text)
        Fail(DataTypeText(name));
    return *text;
}

void CAppRegistry::WriteString(const std::string& subkey, const std::string& name, const std::string& text) {
    Write(subkey, name, CRegValue::FromString(text));
}

int32_t CAppRegistry::ReadInteger(const std::string& subkey, const std::string& name) {
    const CRegValue* value = Content(GetDataText(name)).Find(KeyPath(subkey), name);
    if (!value)
        Fail(GetDataText(name));
    const auto number = value->AsInteger();
    if (!number)
        Fail(DataTypeText(name));
    return *number;
}

void CAppRegistry::WriteInteger(const std::string& subkey, const std::string& name, int32_t number) {
    Write(subkey, name, CRegValue::FromInteger(number));
}

std::vector<std::string> CAppRegistry::ValueNames(const std::string& subkey) {
    return Content(GetDataText(subkey)).ValueNames(KeyPath(subkey));
}

const CHiveContent& CAppRegistry::Content(const std::string& failureText) {
    if (readOnce == 0 || !copy)
        copy = WithText(failureText, [&] { return hive.Read(); });
    return *copy;
}

CAppRegistry::CReadOnce::CReadOnce(CAppRegistry& registry) : registry(registry) {
    ++registry.readOnce;
}

CAppRegistry::CReadOnce::~CReadOnce() {
    if (--registry.readOnce == 0)
        registry.copy.reset();
}

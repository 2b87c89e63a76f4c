/*
 * Reads and writes the program's settings under one product key of the local machine hive, turning
 * failures into CSettingsError with a text that names the value or key. Lookups go through Find,
 * which asks the defaults being gathered on this thread before the hive's content. Ensure supplies
 * missing defaults, either at once or, while a CDefaults object is active, by queuing them for a
 * single Store. A CReadOnce object makes the lookups in its scope share one copy of the hive,
 * which Ensure and Write drop before they update it.
 */
#include "settings/AppRegistry.h"

#include "base/StringTable.h"
#include "settings/SettingsError.h"

namespace {

// The gathering of defaults that this thread's start-up passes are in, if any.
thread_local CAppRegistry::CDefaults* gathering = nullptr;

const char* const kRoot = "HKEY_LOCAL_MACHINE";
// The leading backslash lets CreateKeyText join the path straight to the root, and the trailing
// one lets KeyPath append a subkey.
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
// Runs a hive operation and puts the operation's own text in front of a file failure.
template <typename Operation> auto WithText(const std::string& text, Operation operation) {
    try {
        return operation();
    } catch (const CSettingsError& error) {
        // Only CSettingsError is caught; other exceptions pass through unchanged.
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

void CAppRegistry::FailWrongType(const std::string& name) const {
    throw CSettingsError(LoadStr(IdSettingsWrongType) + " '" + name + "' (" + hive.File().string() + ")");
}

void CAppRegistry::Ensure(const std::string& subkey, const std::string& name, const CRegValue& defaultValue) {
    const std::string key = KeyPath(subkey);
    // Find also sees the queue, so a second default for the same key and name is ignored and the
    // first one stands.
    if (Find(key, name))
        return;
    if (gathering) {
        gathering->missing.push_back({key, name, defaultValue});
        return;
    }
    bool creatingKey = false;
    // The update makes the copy stale, so the next lookup must read again. Pointers obtained from
    // Find before this must not be used afterwards.
    copy.reset();
    try {
        hive.Update([&](CHiveContent& content) {
            // Remembered outside the update so that the handler below can tell a failure to create
            // the key from a failure to set the value.
            creatingKey = !content.HasKey(key);
            // Checked again on the content being updated, since the copy searched above may be
            // older. A value that has appeared since then is kept.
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
    // A hive that cannot be read is reported as it is, not as a failed write.
    Content();
    copy.reset();
    WithText(SetDataText(name), [&] {
        hive.Update([&](CHiveContent& content) {
            keyFound = content.HasKey(key);
            // A value that already holds the data needs no write.
            const CRegValue* stored = content.Find(key, name);
            // The order matters: with the key missing, Set is not reached, so Write does not
            // create keys as Ensure does.
            return keyFound && !(stored && *stored == value) && content.Set(key, name, value);
        });
    });
    // Raised outside WithText, which would otherwise put the same text in front twice.
    if (!keyFound)
        Fail(SetDataText(name));
}

std::string CAppRegistry::ReadString(const std::string& subkey, const std::string& name) {
    const CRegValue* value = Find(KeyPath(subkey), name);
    // A missing string reads as empty, whereas a missing integer is an error in ReadInteger, since
    // no number could stand for "missing".
    if (!value)
        return "";
    const auto text = value->AsString();
    if (!text)
        FailWrongType(name);
    return *text;
}

void CAppRegistry::WriteString(const std::string& subkey, const std::string& name, const std::string& text) {
    Write(subkey, name, CRegValue::FromString(text));
}

int32_t CAppRegistry::ReadInteger(const std::string& subkey, const std::string& name) {
    const CRegValue* value = Find(KeyPath(subkey), name);
    if (!value)
        Fail(GetDataText(name));
    const auto number = value->AsInteger();
    if (!number)
        FailWrongType(name);
    return *number;
}

void CAppRegistry::WriteInteger(const std::string& subkey, const std::string& name, int32_t number) {
    Write(subkey, name, CRegValue::FromInteger(number));
}

std::vector<std::string> CAppRegistry::ValueNames(const std::string& subkey) {
    const std::string key = KeyPath(subkey);
    std::vector<std::string> names = Content().ValueNames(key);
    // Gathered defaults are not in the hive yet, so their names are added after the stored ones.
    if (gathering)
        for (const CDefaults::Missing& value : gathering->missing)
            if (value.key == key)
                names.push_back(value.name);
    return names;
}

const CRegValue* CAppRegistry::Find(const std::string& key, const std::string& name) {
    // The gathered defaults carry the program's own spelling of key and name, as every lookup does.
    if (gathering)
        for (const CDefaults::Missing& value : gathering->missing)
            if (value.key == key && value.name == name)
                return &value.value;
    return Content().Find(key, name);
}

// Outside a CReadOnce scope each call reads the hive afresh; inside one, only the first call does,
// or the first after a write. The reference, and pointers into it, are good only until the next
// call or write on this object.
const CHiveContent& CAppRegistry::Content() {
    if (readOnce == 0 || !copy)
        copy = hive.Read();
    return *copy;
}

// Scopes can nest: the inner one takes over the gathering, and its destructor gives it back. They
// must therefore end in reverse order and on the thread that began them.
CAppRegistry::CDefaults::CDefaults() : outer(gathering) {
    gathering = this;
}

// Does not store anything: defaults still queued here are lost unless Store was called.
CAppRegistry::CDefaults::~CDefaults() {
    gathering = outer;
}

void CAppRegistry::CDefaults::Store() {
    if (missing.empty())
        return;
    // The whole queue goes into one update, so a failure is reported under the first value's name,
    // whichever value caused it.
    WithText(SetDataText(missing.front().name), [&] {
        CRegistryHive(kRoot).Update([&](CHiveContent& stored) {
            bool added = false;
            for (const Missing& value : missing) {
                // A value stored since it was gathered wins over the default.
                if (stored.Find(value.key, value.name))
                    continue;
                stored.AddKey(value.key);
                stored.Set(value.key, value.name, value.value);
                added = true;
            }
            // False when every value was already there, so the hive needs no write.
            return added;
        });
    });
    // Reached only when the update succeeded; after a failure the queue stays whole for another
    // try.
    missing.clear();
}

CAppRegistry::CReadOnce::CReadOnce(CAppRegistry& registry) : registry(registry) {
    // A count, not a switch, so that nested scopes work: two of them take it to 2, and the copy is
    // dropped only when the outer one brings it back to 0.
    ++registry.readOnce;
}

CAppRegistry::CReadOnce::~CReadOnce() {
    if (--registry.readOnce == 0)
        registry.copy.reset();
}

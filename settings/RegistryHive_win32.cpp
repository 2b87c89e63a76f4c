#include "settings/RegistryHive.h"

#include "base/SystemError.h"
#include "base/Utf8Path.h"
#include "base/WideText.h"
#include "settings/RegistryWrites.h"
#include "settings/SettingsError.h"

#include <mutex>
#include <utility>

// The registry store of Windows: the real registry, limited to the keys this program keeps. A normal user
// may not write HKEY_LOCAL_MACHINE; the same key under HKEY_CURRENT_USER then takes the write, and its values
// come before the machine's when the store is read (what registry virtualisation did for older programs, made
// explicit).

namespace {

const char* const kMachine = "HKEY_LOCAL_MACHINE";
const char* const kProductKey = "SOFTWARE\\BRUMANTIS\\TRV2004";
// The subtrees that hold the program's settings: the product's key and the interface language choice.
const char* const kSubtrees[] = {"SOFTWARE\\BRUMANTIS", "Software\\Borland\\Locales"};

// What the copy of an old installation's settings did, until TakeCopyNote gives it.
std::mutex copyNoteLock;
std::string copyNote;

LONG SystemCreateKey(HKEY root, const wchar_t* path, HKEY* key) {
    return RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_SET_VALUE | KEY_QUERY_VALUE, nullptr, key, nullptr);
}

RegistryCreateKey createKey = SystemCreateKey;

HKEY RootKey(const std::string& root) {
    return root == kMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

// Text values keep their terminating zero in CRegValue, in UTF-8; the registry holds them in UTF-16.
CRegValue FromRegistry(DWORD type, const std::vector<BYTE>& data) {
    CRegValue value;
    value.type = static_cast<RegType>(type);
    if (value.type == RegType::String || value.type == RegType::ExpandString) {
        std::wstring text(reinterpret_cast<const wchar_t*>(data.data()), data.size() / sizeof(wchar_t));
        text = text.substr(0, text.find(L'\0'));
        const std::string narrow = Narrow(text);
        value.data.assign(narrow.begin(), narrow.end());
        value.data.push_back(0);
    } else {
        value.data.assign(data.begin(), data.end());
    }
    return value;
}

std::vector<BYTE> ToRegistry(const CRegValue& value) {
    if (value.type != RegType::String && value.type != RegType::ExpandString)
        return {value.data.begin(), value.data.end()};
    const std::wstring text = Widen(value.AsString().value_or(""));
    const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
    return {bytes, bytes + (text.size() + 1) * sizeof(wchar_t)};
}

// Reads the key `source` and its subkeys into `content`, naming them from `path` on.
void ReadTree(HKEY root, const std::string& source, const std::string& path, CHiveContent& content,
              REGSAM view = 0) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, Widen(source).c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS)
        return;
    content.AddKey(path);
    std::vector<std::string> subkeys;
    wchar_t name[16384];
    for (DWORD index = 0;; ++index) {
        DWORD nameLength = 16384;
        DWORD type = 0;
        DWORD size = 0;
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            break;
        std::vector<BYTE> data(size);
        nameLength = 16384;
        if (RegEnumValueW(key, index, name, &nameLength, nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
            continue;
        data.resize(size);
        content.Set(path, Narrow(std::wstring(name, nameLength)), FromRegistry(type, data));
    }
    for (DWORD index = 0;; ++index) {
        DWORD nameLength = 256;
        if (RegEnumKeyExW(key, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        subkeys.push_back(Narrow(std::wstring(name, nameLength)));
    }
    RegCloseKey(key);
    for (const std::string& subkey : subkeys)
        ReadTree(root, source + "\\" + subkey, path + "\\" + subkey, content, view);
}

CHiveContent ReadRoot(HKEY root, const std::string& rootName) {
    CHiveContent content(rootName);
    for (const char* subtree : kSubtrees)
        ReadTree(root, subtree, subtree, content);
    return content;
}

// The 2004 program is a 32-bit one: on 64-bit Windows its machine keys lie in the 32-bit view (WOW6432Node),
// and what it wrote there without the right to went to the user's VirtualStore, which it read first.
const char* const kOldMachineKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\BRUMANTIS\\TRV2004";
const char* const kOldVirtualStore =
    "Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\WOW6432Node\\BRUMANTIS";

// The old installation's settings, and the keys they were found under in `sources`.
CHiveContent ReadOldInstallation(std::vector<std::string>& sources) {
    CHiveContent content(kMachine);
    const std::string product = "SOFTWARE\\BRUMANTIS";
    ReadTree(HKEY_LOCAL_MACHINE, product, product, content, KEY_WOW64_32KEY);
    if (content.HasKey(kProductKey))
        sources.emplace_back(kOldMachineKey);
    CHiveContent redirected(kMachine);
    ReadTree(HKEY_CURRENT_USER, kOldVirtualStore, product, redirected);
    if (redirected.HasKey(kProductKey))
        sources.push_back(std::string("HKEY_CURRENT_USER\\") + kOldVirtualStore + "\\TRV2004");
    for (const std::string& key : redirected.Keys()) {
        content.AddKey(key);
        for (const std::string& name : redirected.ValueNames(key))
            content.Set(key, name, *redirected.Find(key, name));
    }
    return content;
}

// Creates `path` under `root` and writes the values of `content` that differ from `before`: ERROR_SUCCESS or
// the system's error.
LONG WriteKey(HKEY root, const std::string& path, const CHiveContent& content, const CHiveContent& before) {
    HKEY key = nullptr;
    LONG status = createKey(root, Widen(path).c_str(), &key);
    if (status != ERROR_SUCCESS)
        return status;
    for (const std::string& name : content.ValueNames(path)) {
        const CRegValue* value = content.Find(path, name);
        const CRegValue* old = before.Find(path, name);
        if (old && *old == *value)
            continue;
        const std::vector<BYTE> data = ToRegistry(*value);
        status = RegSetValueExW(key, Widen(name).c_str(), 0, static_cast<DWORD>(value->type), data.data(),
                                static_cast<DWORD>(data.size()));
        if (status != ERROR_SUCCESS)
            break;
    }
    RegCloseKey(key);
    return status;
}

// Two programs changing the settings at once keep each other's changes: the read-change-write runs under a
// lock of the user's session.
class CStoreLock {
public:
    CStoreLock() : mutex(CreateMutexW(nullptr, FALSE, L"Local\\BRUMANTIS.TRV2004.Settings")) {
        if (mutex != nullptr)
            WaitForSingleObject(mutex, INFINITE);
    }
    ~CStoreLock() {
        if (mutex != nullptr) {
            ReleaseMutex(mutex);
            CloseHandle(mutex);
        }
    }
    CStoreLock(const CStoreLock&) = delete;
    CStoreLock& operator=(const CStoreLock&) = delete;

private:
    HANDLE mutex;
};

} // namespace

std::string CRegistryHive::TakeCopyNote() {
    std::lock_guard guard(copyNoteLock);
    return std::exchange(copyNote, {});
}

void SetRegistryCreateKey(RegistryCreateKey function) {
    createKey = function ? function : SystemCreateKey;
}

CRegistryHive::CRegistryHive(std::string rootName)
    : root(std::move(rootName)), file(Utf8Path(root + "\\SOFTWARE\\BRUMANTIS\\TRV2004")) {}

std::filesystem::path CRegistryHive::Folder() {
    return Utf8Path("SOFTWARE\\BRUMANTIS");
}

std::shared_ptr<const CHiveContent> CRegistryHive::Read() const {
    CHiveContent content = ReadRoot(RootKey(root), root);
    if (root != kMachine)
        return std::make_shared<const CHiveContent>(std::move(content));
    CHiveContent userCopy = ReadRoot(HKEY_CURRENT_USER, root);
    if (!content.HasKey(kProductKey) && !userCopy.HasKey(kProductKey)) {
        // An upgrade from the 2004 program keeps its access code and port map: its keys are copied once into
        // the program's own, where every later start finds them.
        std::vector<std::string> sources;
        const CHiveContent old = ReadOldInstallation(sources);
        if (old.HasKey(kProductKey)) {
            CStoreLock lock;
            bool intoUserCopy = false;
            for (const std::string& key : old.Keys())
                if (WriteKey(HKEY_LOCAL_MACHINE, key, old, CHiveContent(kMachine)) == ERROR_ACCESS_DENIED) {
                    WriteKey(HKEY_CURRENT_USER, key, old, CHiveContent(kMachine));
                    intoUserCopy = true;
                }
            content = ReadRoot(HKEY_LOCAL_MACHINE, root);
            userCopy = ReadRoot(HKEY_CURRENT_USER, root);
            std::string note = "settings of the 2004 installation copied from ";
            for (std::size_t i = 0; i < sources.size(); ++i)
                note += (i == 0 ? "" : " and ") + sources[i];
            note +=
                std::string(" into ") + (intoUserCopy ? "HKEY_CURRENT_USER" : kMachine) + "\\" + kProductKey;
            std::lock_guard guard(copyNoteLock);
            copyNote = std::move(note);
        }
    }
    for (const std::string& key : userCopy.Keys()) {
        if (key.rfind("SOFTWARE\\BRUMANTIS", 0) != 0)
            continue;
        content.AddKey(key);
        for (const std::string& name : userCopy.ValueNames(key))
            content.Set(key, name, *userCopy.Find(key, name));
    }
    return std::make_shared<const CHiveContent>(std::move(content));
}

void CRegistryHive::Update(const std::function<bool(CHiveContent&)>& change) {
    CHiveContent preview = *Read();
    if (!change(preview))
        return;
    CStoreLock lock;
    const CHiveContent before = *Read();
    CHiveContent current = before;
    if (!change(current))
        return;
    for (const std::string& key : current.Keys()) {
        LONG status = WriteKey(RootKey(root), key, current, before);
        if (status == ERROR_ACCESS_DENIED && root == kMachine)
            status = WriteKey(HKEY_CURRENT_USER, key, current, before);
        if (status != ERROR_SUCCESS)
            throw CSettingsError("Unable to write to " + root + "\\" + key + ": " + SystemErrorText(status));
    }
}

// The removal flows on the Win32 platform, run under Wine: wine_flows FLOW PATH-OF-UNINSTALLER.EXE.
// Each flow sets up files, shortcuts and registry entries in the prefix, runs the engine with scripted
// answers (the restart is recorded, never done) and checks the outcome in the prefix.

#include "ScriptedPrompt.h"

#include "uninstaller/PathRules.h"
#include "uninstaller/RemovalEngine.h"
#include "uninstaller/UninstallScript.h"
#include "uninstaller/win32/Win32Platform.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <shlobj.h>

namespace {

// Shared by both check functions. A failed check only adds to it and the flow goes on, so one run
// can report several failures; main turns the total into the exit code.
int failures = 0;

void Check(bool condition, const char* what, int line) {
    if (!condition) {
        std::printf("line %d: check failed: %s\n", line, what);
        ++failures;
    }
}

std::string Shown(const std::string& text) {
    return "\"" + text + "\"";
}

std::string Shown(const std::vector<std::string>& texts) {
    std::string shown = "{";
    for (const std::string& text : texts)
        shown += " " + Shown(text);
    return shown + " }";
}

// Fallback for types without a readable form here, such as bool, DWORD, optionals and enums. For
// strings and string lists the plain overloads above win over the template.
template <typename T> std::string Shown(const T&) {
    return "(value)";
}

// Compares the two values as they are, and converts the expected one to the type of the actual one
// only for the message, so that both sides go through the same Shown overload.
template <typename A, typename B>
void CheckEqual(const A& actual, const B& expected, const char* what, int line) {
    if (!(actual == expected)) {
        std::printf("line %d: %s is %s, expected %s\n", line, what, Shown(actual).c_str(),
                    Shown(static_cast<A>(expected)).c_str());
        ++failures;
    }
}

// These are macros so that the message carries the caller's expression and line number. The
// preprocessor splits arguments at commas inside braces, which is why brace lists in the checks
// stand in parentheses.
#define CHECK(condition) Check((condition), #condition, __LINE__)
#define CHECK_EQ(actual, expected) CheckEqual((actual), (expected), #actual, __LINE__)

const char* const Title = "Disinstallazione TRV2004";
const char* const Confirm = "Rimuovere TRV2004?";
const char* const InUse = "TRV2004 e' in esecuzione.";
const char* const Done = "TRV2004 e' stato rimosso.";
const char* const Restart = "Riavviare Windows?";
const char* const SharedDlls = "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";
const char* const SessionManager = "System\\CurrentControlSet\\Control\\Session Manager";

// The restart is recorded instead of done.
class CRecordingPlatform : public CWin32Platform {
public:
    using CWin32Platform::CWin32Platform;
    // Counts the calls without reaching the base class, so the flow lives on to check what was
    // left for the next start.
    void RestartWindows() override { ++restarts; }
    int restarts = 0;
};

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Overwrites a file that is already there, so leftovers of an earlier run in the same prefix do
// not change the content.
void MakeFile(const std::string& path, const std::string& content = "x") {
    // Creates the missing parent folders as well, and does no harm when the folder already exists.
    SHCreateDirectoryExA(nullptr, FolderOf(EPathStyle::Windows, path).c_str(), nullptr);
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
}

// A missing or locked file gives the text "<missing>", so a comparison fails with a readable
// message.
std::string ReadText(const std::string& path) {
    const HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "<missing>";
    std::string text(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
    CloseHandle(file);
    return text;
}

// Holds a file open without sharing, as a running program does.
HANDLE Hold(const std::string& path) {
    // Share mode 0 makes deletion by others fail with a sharing violation until the caller closes
    // the returned handle.
    return CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
}

void SetDword(HKEY root, const std::string& key, const std::string& name, DWORD value) {
    HKEY handle;
    // Opens the key if it exists, otherwise creates it together with the missing keys above it.
    RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr);
    RegSetValueExA(handle, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(handle);
}

// Gives no value when the key or the value is missing, and also when the value is not a REG_DWORD.
std::optional<DWORD> GetDword(HKEY root, const std::string& key, const std::string& name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueA(root, key.c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

bool KeyExists(HKEY root, const std::string& key) {
    HKEY handle;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

std::string Folder(int csidl) {
    char path[MAX_PATH] = "";
    // The create flag makes the folder if the prefix does not have it yet, so that shortcuts can
    // be put there.
    SHGetFolderPathA(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, 0, path);
    return path;
}

// The paths registered for deletion at the next start, without the "\??\" prefix.
std::vector<std::string> PendingDeletions() {
    // A value larger than this buffer makes the query fail, and the list comes back empty as if
    // nothing were pending.
    char data[8192];
    DWORD size = sizeof data;
    std::vector<std::string> paths;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, SessionManager, "PendingFileRenameOperations", RRF_RT_REG_MULTI_SZ,
                     nullptr, data, &size) != ERROR_SUCCESS)
        return paths;
    std::vector<std::string> strings;
    for (DWORD at = 0; at < size; at += static_cast<DWORD>(strings.back().size()) + 1)
        strings.emplace_back(data + at);
    // Source and target alternate; an empty target means deletion.
    for (std::size_t i = 0; i < strings.size() && !strings[i].empty(); i += 2)
        paths.push_back(strings[i].substr(strings[i].starts_with("\\??\\") ? 4 : 0));
    return paths;
}

// Deletes the whole value, including entries that other programs have put there. A missing value
// is no error.
void ClearPendingDeletions() {
    HKEY handle;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, SessionManager, 0, KEY_ALL_ACCESS, &handle) == ERROR_SUCCESS) {
        RegDeleteValueA(handle, "PendingFileRenameOperations");
        RegCloseKey(handle);
    }
}

// Polls for up to 300 times 100 ms, about 30 seconds, because the self-removal batch is still
// working after the engine or the program has finished.
bool WaitUntilGone(const std::string& path) {
    for (int tries = 0; tries < 300 && Exists(path); ++tries)
        Sleep(100);
    return !Exists(path);
}

// Sets only the box texts. Flows add shortcuts, program group and registry entries to their own
// copy.
ScriptTexts Texts() {
    ScriptTexts texts;
    texts.title = Title;
    texts.confirmationText = Confirm;
    texts.fileInUseText = InUse;
    texts.completionText = Done;
    texts.restartText = Restart;
    return texts;
}

// An installation folder C:\ut-NAME\inst with the uninstaller's (stand-in) file and its script.
struct Installation {
    // The constructor takes restart before allUsers, while WriteUninstallScript takes allUsers
    // first. The member `own` is built from `folder`, so `folder` must stay declared before it.
    Installation(const std::string& name, const std::string& fileList, const ScriptTexts& texts,
                 std::uint32_t restart = 1, std::uint32_t allUsers = 0)
        : folder("C:\\ut-" + name + "\\inst"), own(folder + "\\Uninst.exe") {
        MakeFile(own, "MZ");
        const auto bytes = WriteUninstallScript(allUsers, restart, fileList, texts);
        // Built from a pair of iterators, so zero bytes in the script are kept.
        MakeFile(folder + "\\Uninst.dat", std::string(bytes.begin(), bytes.end()));
    }
    std::string Path(const std::string& relative) const { return folder + "\\" + relative; }
    // Takes nothing from the installation itself: the platform must have been constructed with
    // `own` to work on this folder.
    void Run(CPlatform& platform, CPrompt& prompt) const { RunUninstaller(platform, prompt); }

    std::string folder;
    std::string own;
};

// Only writes and parses a script, without running the engine, so the files named in the list need
// not exist.
void Placeholders(const std::string&) {
    CWin32Platform platform(3, "C:\\ut-placeholders\\Uninst.exe");
    char temp[MAX_PATH];
    // GetTempPathA ends its result with a backslash and GetSystemDirectoryA does not, hence
    // "A.TMP" but "\\A.DLL" in the expected list.
    GetTempPathA(sizeof temp, temp);
    char system[MAX_PATH];
    GetSystemDirectoryA(system, sizeof system);
    const auto script = ParseUninstallScript(
        WriteUninstallScript(0, 0,
                             "<Autosys>\\A.DLL|<sys>\\A.DLL|<WinTemp>\\A.TMP|<Fonts>\\F.TTF|README.TXT|", {}),
        platform);
    CHECK(script.has_value());
    CHECK_EQ(script->RemovalList,
             (std::vector<std::string>{std::string(system) + "\\A.DLL", "C:\\windows\\System\\A.DLL",
                                       std::string(temp) + "A.TMP", "C:\\windows\\Fonts\\F.TTF",
                                       "C:\\ut-placeholders\\README.TXT"}));
    std::printf("<Autosys> is %s\n", system);
}

// The flow in which nothing is held open: shortcuts, registry entries, shared libraries and files
// go in one run, and neighbours that are not listed must survive.
void Removal(const std::string&) {
    const std::string user = Folder(CSIDL_DESKTOPDIRECTORY) + "\\UT TRV2004.lnk";
    const std::string common = Folder(CSIDL_COMMON_DESKTOPDIRECTORY) + "\\UT TRV2004.lnk";
    const std::string sendTo = Folder(CSIDL_SENDTO) + "\\UT TRV2004.lnk";
    const std::string startMenu = Folder(CSIDL_COMMON_STARTMENU) + "\\UT TRV2004.lnk";
    const std::string startup = Folder(CSIDL_COMMON_STARTUP) + "\\UT TRV2004.lnk";
    const std::string group = Folder(CSIDL_COMMON_PROGRAMS) + "\\UT BRUMANTIS";
    // Creating Guida.lnk also creates the program group's folder, which has to disappear as a
    // whole.
    for (const std::string& shortcut : {user, common, sendTo, startMenu, startup, group + "\\Guida.lnk"})
        MakeFile(shortcut);
    ScriptTexts texts = Texts();
    texts.programGroup = "UT BRUMANTIS";
    texts.desktopShortcuts = texts.sendToShortcuts = texts.startMenuShortcuts = texts.startupShortcuts =
        "UT TRV2004;";
    // Each entry is a key, a semicolon and a value name, closed by a bar. Without a value name the
    // key goes with everything below it; with V only that value goes and W stays. The second root
    // is in lower case to show that case does not matter.
    texts.registryList = "HKEY_CURRENT_USER\\Software\\UTBRUMANTIS\\TRV2004;|"
                         "hkey_local_machine\\Software\\UTBRUMANTIS\\TRV2004;V|";
    const Installation inst("removal", "TRV2004.exe|TRV\\a.trv|TRV\\|shared3.dll|shared1.dll|plain.dll|",
                            texts, 1, 1);
    for (const char* file : {"TRV2004.exe", "TRV\\a.trv", "shared3.dll", "shared1.dll", "plain.dll"})
        MakeFile(inst.Path(file));
    // A shared library's count goes down by one. From 3 it becomes 2 and the file stays; from 1
    // both the entry and the file go. plain.dll has no count and is simply deleted.
    SetDword(HKEY_LOCAL_MACHINE, SharedDlls, inst.Path("shared3.dll"), 3);
    SetDword(HKEY_LOCAL_MACHINE, SharedDlls, inst.Path("shared1.dll"), 1);
    // Two levels below the listed key, so the removal has to descend; a key with subkeys cannot be
    // deleted by a plain RegDeleteKey.
    SetDword(HKEY_CURRENT_USER, "Software\\UTBRUMANTIS\\TRV2004\\Device\\Deep", "AccessCode", 1234);
    SetDword(HKEY_CURRENT_USER, "Software\\UTBRUMANTIS\\Keep", "x", 1);
    SetDword(HKEY_LOCAL_MACHINE, "Software\\UTBRUMANTIS\\TRV2004", "V", 1);
    SetDword(HKEY_LOCAL_MACHINE, "Software\\UTBRUMANTIS\\TRV2004", "W", 1);

    CRecordingPlatform platform(3, inst.own);
    // Two answers are enough although the script allows a restart: with nothing left pending, the
    // restart question is not asked.
    CScriptedPrompt prompt({{EAnswer::Ok}, {EAnswer::Ok}});
    inst.Run(platform, prompt);

    CHECK_EQ(prompt.Texts(), (std::vector<std::string>{Confirm, Done}));
    CHECK(!Exists(common) && !Exists(sendTo) && !Exists(startMenu) && !Exists(startup) && !Exists(group));
    CHECK(Exists(user)); // the all-users flag names the common desktop on the NT family
    CHECK(!KeyExists(HKEY_CURRENT_USER, "Software\\UTBRUMANTIS\\TRV2004"));
    CHECK(KeyExists(HKEY_CURRENT_USER, "Software\\UTBRUMANTIS\\Keep"));
    CHECK(!GetDword(HKEY_LOCAL_MACHINE, "Software\\UTBRUMANTIS\\TRV2004", "V"));
    CHECK(GetDword(HKEY_LOCAL_MACHINE, "Software\\UTBRUMANTIS\\TRV2004", "W").has_value());
    CHECK(Exists(inst.Path("shared3.dll")));
    CHECK_EQ(GetDword(HKEY_LOCAL_MACHINE, SharedDlls, inst.Path("shared3.dll")), std::optional<DWORD>(2));
    CHECK(!Exists(inst.Path("shared1.dll")) &&
          !GetDword(HKEY_LOCAL_MACHINE, SharedDlls, inst.Path("shared1.dll")));
    CHECK(!Exists(inst.Path("plain.dll")) && !Exists(inst.Path("TRV")) && !Exists(inst.Path("TRV2004.exe")));
    CHECK(!Exists(inst.Path("Uninst.dat")));
    CHECK_EQ(platform.restarts, 0);
    // Nothing was pending: the batch deletes the uninstaller and then itself; the folder still holds
    // shared3.dll.
    CHECK(WaitUntilGone(inst.own));
    CHECK(WaitUntilGone("C:\\tsremov.bat"));
    // The batch cannot take away a folder that is not empty.
    CHECK(Exists(inst.folder));
}

// Two files are held open during the run, and the engine is expected to treat them differently.
void Busy(const std::string&) {
    const Installation inst("busy", "TRV2004.exe|held.dll|", Texts(), 0);
    MakeFile(inst.Path("TRV2004.exe"));
    MakeFile(inst.Path("held.dll"));
    HANDLE program = Hold(inst.Path("TRV2004.exe"));
    const HANDLE library = Hold(inst.Path("held.dll"));
    CHECK(program != INVALID_HANDLE_VALUE && library != INVALID_HANDLE_VALUE);

    CRecordingPlatform platform(3, inst.own);
    // The second answer finds the program still held, so the box comes again. The third closes the
    // handle before answering, so the next attempt succeeds, and the fourth answers the completion
    // box.
    CScriptedPrompt prompt(
        {{EAnswer::Ok}, {EAnswer::Ok}, {EAnswer::Ok, [&] { CloseHandle(program); }}, {EAnswer::Ok}});
    inst.Run(platform, prompt);
    // Released only after the run, so the library is busy from beginning to end.
    CloseHandle(library);

    // The running program is waited for; the busy library is not, stays, and keeps the uninstaller in place.
    CHECK_EQ(prompt.Texts(), (std::vector<std::string>{Confirm, InUse, InUse, Done}));
    CHECK(!Exists(inst.Path("TRV2004.exe")));
    CHECK(Exists(inst.Path("held.dll")));
    CHECK(Exists(inst.own));
    // The script goes even though the uninstaller itself stays.
    CHECK(!Exists(inst.Path("Uninst.dat")));
}

// Cancelling the confirmation must leave files, script and registry untouched, with no completion
// box after it.
void Cancel(const std::string&) {
    ScriptTexts texts = Texts();
    texts.registryList = "HKEY_CURRENT_USER\\Software\\UTCANCEL;|";
    const Installation inst("cancel", "TRV2004.exe|", texts);
    MakeFile(inst.Path("TRV2004.exe"));
    SetDword(HKEY_CURRENT_USER, "Software\\UTCANCEL", "x", 1);
    CRecordingPlatform platform(3, inst.own);
    CScriptedPrompt prompt({{EAnswer::Cancel}});
    inst.Run(platform, prompt);
    CHECK_EQ(prompt.Texts(), (std::vector<std::string>{Confirm}));
    CHECK(Exists(inst.Path("TRV2004.exe")) && Exists(inst.Path("Uninst.dat")) && Exists(inst.own));
    CHECK(KeyExists(HKEY_CURRENT_USER, "Software\\UTCANCEL"));
}

// With a restart allowed, whatever could not be deleted is registered for the next start and the
// user is asked.
void NtRestart(const std::string&) {
    // The list is compared as a whole below, so entries from an earlier run would make the check
    // fail.
    ClearPendingDeletions();
    // The folder comes before its contents and stays; so does a file held open.
    const Installation inst("nt", "TRV\\|TRV\\a.trv|held.dll|", Texts());
    MakeFile(inst.Path("TRV\\a.trv"));
    MakeFile(inst.Path("held.dll"));
    const HANDLE library = Hold(inst.Path("held.dll"));
    CRecordingPlatform platform(3, inst.own);
    CScriptedPrompt prompt({{EAnswer::Ok}, {EAnswer::Ok}, {EAnswer::Yes}});
    inst.Run(platform, prompt);
    CloseHandle(library);

    CHECK_EQ(prompt.Texts(), (std::vector<std::string>{Confirm, Done, Restart}));
    CHECK_EQ(prompt.shown.back().buttons, EButtons::YesNo);
    // TRV still held a.trv at its turn, so it was put off, while a.trv was deleted at once.
    // Windows works through the list in order, so the installation folder must come last, after
    // held.dll and the uninstaller have emptied it.
    const std::vector<std::string> expected = {inst.Path("TRV"), inst.Path("held.dll"), inst.own,
                                               inst.folder};
    CHECK_EQ(PendingDeletions(), expected);
    CHECK_EQ(platform.restarts, 1);
    // The restart was only counted, so the registered file is still there.
    CHECK(Exists(inst.own));
    // Otherwise the next start of the prefix could carry out the deletions.
    ClearPendingDeletions();
}

// Works only while the path exists; otherwise the call returns 0 and the long path is given back.
// The flow below can use it after the run because its scheduled paths are still on disk.
std::string ShortPath(const std::string& path) {
    char name[MAX_PATH];
    const DWORD length = GetShortPathNameA(path.c_str(), name, sizeof name);
    return length ? std::string(name, length) : path;
}

// The counterpart of NtRestart with platform argument 1 instead of 3: the deletions are expected
// in WININIT.INI and not in the registry.
void Win9xRestart(const std::string&) {
    const std::string wininit = "C:\\windows\\WININIT.INI";
    // Sections before and after, and an entry already in [Rename], show that the rest of the file
    // is kept. The section's header comes back in lower case.
    MakeFile(wininit, "[boot]\r\nx=1\r\n[Rename]\r\nNUL=C:\\OLD.TXT\r\n[other]\r\ny=2\r\n");
    // Both folders precede their files, so both are put off. The order of scheduling is A, B, the
    // uninstaller, the installation folder, and the file lists them in reverse above the old
    // entry.
    const Installation inst("9x", "A\\|A\\f.txt|B\\|B\\f.txt|", Texts());
    MakeFile(inst.Path("A\\f.txt"));
    MakeFile(inst.Path("B\\f.txt"));
    CRecordingPlatform platform(1, inst.own);
    CScriptedPrompt prompt({{EAnswer::Ok}, {EAnswer::Ok}, {EAnswer::Yes}});
    inst.Run(platform, prompt);

    // Each path scheduled goes first in the section: the last scheduled stands at the top.
    CHECK_EQ(ReadText(wininit),
             "[boot]\r\nx=1\r\n[rename]\r\nNUL=" + ShortPath(inst.folder) + "\r\nNUL=" + ShortPath(inst.own) +
                 "\r\nNUL=" + ShortPath(inst.Path("B")) + "\r\nNUL=" + ShortPath(inst.Path("A")) +
                 "\r\nNUL=C:\\OLD.TXT\r\n[other]\r\ny=2\r\n");
    CHECK_EQ(platform.restarts, 1);
    // Leaves no deletions behind for a later start of the prefix.
    DeleteFileA(wininit.c_str());
}

// The same list as a restart would need, but with the restart flag at 0: TRV is neither deleted
// nor registered, no question follows, and the uninstaller stays with it.
void NoRestart(const std::string&) {
    ClearPendingDeletions();
    const Installation inst("norestart", "TRV\\|TRV\\a.trv|", Texts(), 0);
    MakeFile(inst.Path("TRV\\a.trv"));
    CRecordingPlatform platform(3, inst.own);
    CScriptedPrompt prompt({{EAnswer::Ok}, {EAnswer::Ok}});
    inst.Run(platform, prompt);
    CHECK_EQ(prompt.Texts(), (std::vector<std::string>{Confirm, Done}));
    CHECK(PendingDeletions().empty());
    CHECK_EQ(platform.restarts, 0);
    CHECK(Exists(inst.own) && Exists(inst.Path("TRV")));
}

// The real program with a script whose empty title shows nothing: it removes everything, then itself.
void Program(const std::string& programPath) {
    // A host path is reached through drive Z:, the host's root in every prefix.
    std::string source = programPath;
    // For example /opt/Uninst.exe becomes \opt\Uninst.exe and then Z:\opt\Uninst.exe. The leading
    // slash is looked up in programPath, since source no longer has one.
    std::replace(source.begin(), source.end(), '/', '\\');
    if (programPath.starts_with('/'))
        source = "Z:" + source;
    ScriptTexts texts = Texts();
    texts.title = "";
    texts.registryList = "HKEY_CURRENT_USER\\Software\\UTPROGRAM;|";
    const Installation inst("program", "TRV2004.exe|TRV\\a.trv|TRV\\|", texts);
    // FALSE lets the copy replace the small file that Installation has put there.
    CHECK(CopyFileA(source.c_str(), inst.own.c_str(), FALSE));
    MakeFile(inst.Path("TRV2004.exe"));
    MakeFile(inst.Path("TRV\\a.trv"));
    SetDword(HKEY_CURRENT_USER, "Software\\UTPROGRAM\\Sub", "x", 1);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string commandLine = "\"" + inst.own + "\"";
    CHECK(CreateProcessA(inst.own.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, "C:\\",
                         &startup, &process));
    // After 60 seconds the flow goes on. A process still running then reports STILL_ACTIVE (259),
    // so the exit code check fails instead of the test hanging.
    WaitForSingleObject(process.hProcess, 60000);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);

    CHECK_EQ(exitCode, DWORD{0});
    CHECK(!KeyExists(HKEY_CURRENT_USER, "Software\\UTPROGRAM"));
    // Here nothing is left in the folder, so it has to go too, unlike in Removal.
    CHECK(WaitUntilGone(inst.folder));
    CHECK(WaitUntilGone("C:\\tsremov.bat"));
}

} // namespace

// Runs one flow per process. The exit code is 0 when it passed, 1 when a check failed and 2 for a
// missing or unknown flow name.
int main(int argc, char** argv) {
    const std::map<std::string, std::function<void(const std::string&)>> flows = {
        {"placeholders", Placeholders},
        {"removal", Removal},
        {"busy", Busy},
        {"cancel", Cancel},
        {"nt_restart", NtRestart},
        {"win9x_restart", Win9xRestart},
        {"no_restart", NoRestart},
        {"program", Program},
    };
    if (argc < 2 || !flows.contains(argv[1])) {
        std::printf("usage: wine_flows FLOW [UNINSTALLER]\n");
        return 2;
    }
    // The self-removal batch goes to the root of the current drive.
    SetCurrentDirectoryA("C:\\");
    // Without a second argument the flow gets an empty path; only Program uses it.
    flows.at(argv[1])(argc > 2 ? argv[2] : "");
    std::printf("%s: %s\n", argv[1], failures ? "FAILED" : "passed");
    return failures ? 1 : 0;
}

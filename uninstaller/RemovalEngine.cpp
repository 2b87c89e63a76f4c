/*
 * Carries out a parsed script step by step through CPlatform and talks to the user through
 * CPrompt. Run fixes the order: both chances to cancel come before the first deletion, and the
 * script file goes only after the completion message. Two lists gather what was not removed:
 * `pending` holds files and folders that could not be deleted, script.Refused holds entries turned
 * down by the path and registry depth checks. ShowCompletion reports from both, and End uses
 * `pending` to decide between self-removal and the restart offer.
 */
#include "uninstaller/RemovalEngine.h"

#include "uninstaller/PathRules.h"
#include "uninstaller/RemovalPath.h"
#include "uninstaller/ScriptLists.h"

#include <algorithm>
#include <string_view>

namespace {

const char* const SharedDllsKey = "Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";

// A key with all below it is deleted only from the second level down: a first-level key such as "Software"
// holds every program's settings. The first level of the classes root is one file type or class each.
bool DeepEnoughToDelete(std::string_view root, std::string_view subkey) {
    // Starting at one lets a first-level key of the classes root reach two levels: ".abc" there
    // may go, while "Software" under another root counts one and may not. Empty parts add nothing,
    // so "Software\" still counts one.
    int levels = root == "HKEY_CLASSES_ROOT" ? 1 : 0;
    for (std::size_t start = 0; start <= subkey.size();) {
        const std::size_t end = std::min(subkey.find('\\', start), subkey.size());
        levels += end > start;
        start = end + 1;
    }
    return levels >= 2;
}

} // namespace

// The engine takes over the script but keeps references to platform and prompt, so both must
// outlive it.
CRemovalEngine::CRemovalEngine(UninstallScript script, std::string scriptPath, CPlatform& platform,
                               CPrompt& prompt)
    : script(std::move(script)), scriptPath(std::move(scriptPath)), platform(platform), prompt(prompt),
      style(platform.PathStyle()) {}

void CRemovalEngine::Run() {
    const auto confirmed = Ask(script.texts.confirmationText, EButtons::OkCancel);
    // A confirmation that cannot be shown counts as consent; an answer other than OK ends the run
    // with nothing removed.
    if (confirmed && *confirmed != EAnswer::Ok)
        return;
    if (!WaitForRunningPrograms())
        return;
    RemoveProgramGroup();
    RemoveShortcuts();
    RemoveRegistryEntries();
    RemoveFilesAndFolders();
    ShowCompletion();
    // The script lies in the uninstaller's folder, so it must be gone before that folder can be
    // empty and removable.
    platform.RemoveFile(scriptPath);
    End();
}

std::optional<EAnswer> CRemovalEngine::Ask(const std::string& text, EButtons buttons) {
    if (text.empty() || script.texts.title.empty())
        return std::nullopt;
    return prompt.Show(script.texts.title, text, buttons);
}

bool CRemovalEngine::WaitForRunningPrograms() {
    for (const std::string& path : script.RemovalList) {
        // Folders, missing paths and, on Windows, files other than .exe are not waited for.
        if (platform.ProbePath(path) != 1 || !IsProgramFile(style, path))
            continue;
        // OK means try again, so the question returns for as long as the program runs; Cancel ends
        // the whole run.
        while (platform.IsFileBusy(path)) {
            const auto answer = Ask(script.texts.fileInUseText, EButtons::OkCancel);
            // With no message to show, the loop would spin without giving the user a chance to
            // close the program. The file is passed over instead and may end up in `pending`.
            if (!answer)
                break;
            if (*answer != EAnswer::Ok)
                return false;
        }
    }
    return true;
}

std::optional<std::string> CRemovalEngine::SpecialFolder(ESpecialFolder own, ESpecialFolder common) {
    // The common folders are used only on the NT family and when the script's flag is set;
    // otherwise the user's own folders are.
    const bool allUsers = platform.PlatformKind() == 3 && script.allUsers != 0;
    return platform.GetSpecialFolder(allUsers ? common : own);
}

void CRemovalEngine::RemoveProgramGroup() {
    if (script.texts.programGroup.empty())
        return;
    if (auto folder = SpecialFolder(ESpecialFolder::Programs, ESpecialFolder::CommonPrograms))
        DeleteInside(*folder, NativePath(style, script.texts.programGroup));
}

void CRemovalEngine::DeleteInside(const std::string& folder, const std::string& name) {
    const std::string path = AppendPathComponent(style, folder, name);
    // A group or shortcut deletes all it names: it must be something below its folder, never the folder or
    // anything above it, nor reached through a link that leads out of it.
    if (const auto removal = RemovalPathInside(platform, folder, path, false))
        platform.DeleteShellItem(*removal);
    else
        script.Refused.push_back(path);
}

void CRemovalEngine::RemoveShortcuts() {
    // ESpecialFolder has no common SendTo folder, so that row names the same folder for both
    // cases.
    const struct {
        const std::string& list;
        ESpecialFolder own;
        ESpecialFolder common;
    } lists[] = {
        {script.texts.desktopShortcuts, ESpecialFolder::Desktop, ESpecialFolder::CommonDesktop},
        {script.texts.sendToShortcuts, ESpecialFolder::SendTo, ESpecialFolder::SendTo},
        {script.texts.startMenuShortcuts, ESpecialFolder::StartMenu, ESpecialFolder::CommonStartMenu},
        {script.texts.startupShortcuts, ESpecialFolder::Startup, ESpecialFolder::CommonStartup},
    };
    for (const auto& shortcuts : lists) {
        if (shortcuts.list.empty())
            continue;
        const auto folder = SpecialFolder(shortcuts.own, shortcuts.common);
        if (!folder)
            continue;
        // The list holds names without extension: "Acme\Editor" becomes "Acme\Editor.lnk" on
        // Windows and "Acme/Editor.desktop" on a POSIX platform.
        for (const std::string& name : ShortcutNames(shortcuts.list))
            DeleteInside(*folder, NativePath(style, name) + ShortcutExtension(style));
    }
}

void CRemovalEngine::RemoveRegistryEntries() {
    for (const RegistryEntry& entry : ParseRegistryList(script.texts.registryList)) {
        // A named value is deleted alone and needs no depth check; an empty name means the key
        // with everything below it.
        if (!entry.value.empty()) {
            platform.DeleteValue(entry.root, entry.subkey, entry.value);
        } else if (DeepEnoughToDelete(entry.root, entry.subkey)) {
            DeleteKeyTree(entry.root, entry.subkey);
            platform.DeleteKey(entry.root, entry.subkey);
        } else {
            script.Refused.push_back(entry.root + "\\" + entry.subkey);
        }
    }
}

// Works from the bottom up, because DeleteKey takes only a key without subkeys. The first subkey
// is asked for afresh after each deletion, so no index can go stale. A failure must end the loop
// at once, or the same subkey would come back forever.
bool CRemovalEngine::DeleteKeyTree(const std::string& root, const std::string& key) {
    while (auto subkey = platform.FirstSubkey(root, key))
        if (!DeleteKeyTree(root, key + "\\" + *subkey))
            return false;
    return platform.DeleteKey(root, key);
}

// Works in list order. A folder is removed only when empty, so one listed before its files fails
// here and lands in `pending`, even if the files go afterwards.
void CRemovalEngine::RemoveFilesAndFolders() {
    for (const std::string& listed : script.RemovalList) {
        const std::string path = DropTrailingSeparator(listed);
        switch (platform.ProbePath(path)) {
        case 1:
            ReleaseSharedFile(path);
            break;
        case 2:
            if (!platform.RemoveFolder(path))
                pending.push_back(path);
            break;
        default:
            break;
        }
    }
}

// Windows counts the programs sharing a file under SharedDLLs, with the full path as the value
// name. A count of 3 is written back as 2 and the file stays; a count of 1 or 0 removes the value
// and then the file. A file without a count is treated as unshared. The result is true only when
// the file was put in `pending`.
bool CRemovalEngine::ReleaseSharedFile(const std::string& path) {
    const auto count = platform.ReadDwordValue("HKEY_LOCAL_MACHINE", SharedDllsKey, path);
    if (!count)
        return DeleteOrPostpone(path);
    if (*count > 1) {
        platform.WriteDwordValue("HKEY_LOCAL_MACHINE", SharedDllsKey, path, *count - 1);
        return false;
    }
    platform.DeleteValue("HKEY_LOCAL_MACHINE", SharedDllsKey, path);
    return DeleteOrPostpone(path);
}

bool CRemovalEngine::DeleteOrPostpone(const std::string& path) {
    if (platform.RemoveFile(path))
        return false;
    pending.push_back(path);
    return true;
}

void CRemovalEngine::ShowCompletion() {
    std::string text = script.texts.completionText;
    // Without removal at the next start, what stays must at least be named.
    if (!text.empty() && !pending.empty() && !platform.CanRemoveAtRestart()) {
        text += "\n";
        for (const std::string& path : pending)
            text += "\n" + path;
    }
    // The user's data folder is named only if it exists and the script has a completion text.
    if (const auto data = platform.UserDataFolder(); !text.empty() && data && platform.ProbePath(*data) == 2)
        text += "\n\n" + *data;
    // Refused entries are reported even without a completion text, though Ask still shows nothing
    // when the title is empty.
    if (!script.Refused.empty()) {
        text += text.empty() ? "" : "\n\n";
        text += "Non rimossi: indicati fuori dalla cartella di installazione o dalla loro cartella.";
        for (const std::string& path : script.Refused)
            text += "\n" + path;
    }
    Ask(text, EButtons::Ok);
}

void CRemovalEngine::End() {
    // The uninstaller deletes itself right away only if nothing is left waiting; otherwise it
    // stays, unless the user accepts the restart below.
    if (pending.empty()) {
        platform.StartSelfRemoval();
        return;
    }
    if (!platform.CanRemoveAtRestart() || script.restart == 0)
        return;
    // A question that was not shown gives an empty optional, which differs from Yes, so there is
    // no restart without an explicit yes.
    if (Ask(script.texts.restartText, EButtons::YesNo) != EAnswer::Yes)
        return;
    for (const std::string& path : pending)
        platform.ScheduleRemovalAtRestart(path);
    // The folder is scheduled last, after the pending paths and the uninstaller, since it can go
    // only once it is empty.
    platform.ScheduleRemovalAtRestart(platform.OwnPath());
    platform.ScheduleRemovalAtRestart(FolderOf(style, platform.OwnPath()));
    platform.RestartWindows();
}

void RunUninstaller(CPlatform& platform, CPrompt& prompt) {
    const std::string scriptPath = ScriptPathFor(platform.PathStyle(), platform.OwnPath());
    const auto bytes = platform.ReadScript(scriptPath);
    // An unreadable script and an empty one end the run alike, before an engine exists.
    if (!bytes || bytes->empty())
        return;
    auto script = ParseUninstallScript(*bytes, platform);
    if (!script)
        return;
    CRemovalEngine(std::move(*script), scriptPath, platform, prompt).Run();
}

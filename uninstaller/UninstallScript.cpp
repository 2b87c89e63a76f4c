/*
 * Converts between the script's bytes and an UninstallScript. The layout is two four-byte flags,
 * the file list and then twelve texts, each text ended by a zero byte. Parsing picks one path per
 * file entry for the running Windows kind, makes it absolute and checks that it stays in its
 * folder; it then goes to RemovalList or to Refused. The engine later deletes from RemovalList
 * without checking again, so this is where file paths are held to their folders.
 */
#include "uninstaller/UninstallScript.h"

#include "uninstaller/PathRules.h"
#include "uninstaller/Placeholders.h"
#include "uninstaller/RemovalPath.h"

#include <array>
#include <string_view>

namespace {

// The low byte comes first. The cast to unsigned char keeps a byte such as 0xFF from spreading its
// sign over the higher bits. The caller must make sure that four bytes are there.
std::uint32_t ReadFlag(const std::vector<char>& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

// Splits off the text up to the next ";"; says whether a ";" ended it.
bool TakeField(std::string_view& rest, std::string_view& field) {
    const auto semi = rest.find(';');
    if (semi == std::string_view::npos) {
        field = rest;
        rest = {};
        return false;
    }
    field = rest.substr(0, semi);
    rest = rest.substr(semi + 1);
    return true;
}

} // namespace

// Field 1 is the general path, fields 2 to 4 are skipped, and fields 5, 6 and 7 hold the paths for
// NT, Windows 98/ME and Windows 95. From "a;;;;b;c;d" kind 3 gets b, kind 2 gets c, kind 1 gets d
// and kind 0 gets a. A missing or empty special field falls back to field 1.
std::string ChooseEntryField(std::string_view entry, int platformKind) {
    std::string_view rest = entry;
    std::string_view path;
    std::string_view field;
    if (!TakeField(rest, path))
        return std::string(path);
    for (int unused = 2; unused <= 4; ++unused)
        if (!TakeField(rest, field))
            return std::string(path);
    const bool endedNt = TakeField(rest, field);
    if (platformKind == 3)
        return std::string(endedNt && !field.empty() ? field : path);
    if (!endedNt)
        return std::string(path);
    const bool ended98 = TakeField(rest, field);
    if (platformKind == 2)
        return std::string(ended98 && !field.empty() ? field : path);
    if (!ended98)
        return std::string(path);
    // Unlike fields 5 and 6, the last field needs no closing ";".
    TakeField(rest, field);
    if (platformKind == 1 && !field.empty())
        return std::string(field);
    return std::string(path);
}

// Reader and writer both follow this order, so changing it changes the file format. Even an unused
// text must keep its place, or those after it would shift. The pointers lead into this object and
// are valid only while it lives.
std::array<std::string*, 12> ScriptTexts::InOrder() {
    return {&registryList,     &programGroup, &desktopShortcuts, &sendToShortcuts, &startMenuShortcuts,
            &startupShortcuts, &title,        &confirmationText, &fileInUseText,   &completionText,
            &reservedText,     &restartText};
}

std::optional<UninstallScript> ParseUninstallScript(const std::vector<char>& bytes, CPlatform& platform) {
    if (bytes.size() < 8)
        return std::nullopt;
    UninstallScript script;
    script.allUsers = ReadFlag(bytes, 0);
    script.restart = ReadFlag(bytes, 4);

    std::size_t offset = 8;
    // Each call moves the shared offset past one text and its zero, so the calls must follow the
    // layout.
    auto takeText = [&](std::string& text) {
        std::size_t end = offset;
        while (end < bytes.size() && bytes[end] != '\0')
            ++end;
        // A text cut off before its zero makes the whole script invalid, so a truncated file
        // removes nothing.
        if (end == bytes.size())
            return false;
        text.assign(bytes.data() + offset, end - offset);
        offset = end + 1;
        return true;
    };
    std::string fileList;
    if (!takeText(fileList))
        return std::nullopt;
    for (std::string* text : script.texts.InOrder())
        if (!takeText(*text))
            return std::nullopt;

    std::string_view list = fileList;
    for (auto bar = list.find('|'); bar != std::string_view::npos; bar = list.find('|')) {
        const std::string path = ChooseEntryField(list.substr(0, bar), platform.PlatformKind());
        // An entry without a place on this platform is dropped silently and does not appear in
        // Refused.
        if (auto absolute = ResolveEntryPath(path, platform)) {
            const std::string installFolder = FolderOf(platform.PathStyle(), platform.OwnPath());
            const auto folder =
                path.find('<') != std::string::npos ? ResolvePlaceholder(path, platform) : installFolder;
            // The installation's own folder may go when it is empty; a system folder such as the
            // temporary or the fonts folder never does.
            auto removal = folder ? RemovalPathInside(platform, *folder, *absolute, *folder == installFolder)
                                  : std::nullopt;
            if (removal)
                script.RemovalList.push_back(std::move(*removal));
            else
                script.Refused.push_back(std::move(*absolute));
        }
        list = list.substr(bar + 1);
    }
    return script;
}

// The texts are taken by value because InOrder is not const. A zero byte inside a text would end
// it early when read back.
std::vector<char> WriteUninstallScript(std::uint32_t allUsers, std::uint32_t restart,
                                       const std::string& fileList, ScriptTexts texts) {
    std::vector<char> bytes;
    for (std::uint32_t flag : {allUsers, restart})
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>((flag >> (8 * i)) & 0xFF));
    auto putText = [&](const std::string& text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back('\0');
    };
    putText(fileList);
    for (const std::string* text : texts.InOrder())
        putText(*text);
    return bytes;
}

/*
 * Loads a program file's whole version resource into one buffer and queries it for the fixed
 * version numbers, the translation and two strings, in that order. VerQueryValueW hands back
 * pointers into that buffer, so it has to outlive their use. Lines are appended to the caller's
 * block, so text already in it stays in front.
 */
#include "base/VersionInfo.h"

#include "base/ProgramFolder.h"
#include "base/StringTable.h"
#include "base/Utf8Path.h"
#include "base/WideText.h"

#include <windows.h>

#include <cstdio>
#include <vector>

// On Windows the version block is the program file's VERSIONINFO resource; its values are given as the
// block's text lines.

namespace {

// Leading zeros matter, as the digits become part of a resource path; eight of them and the null
// fill the nine bytes.
std::string Hex8(unsigned value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

std::wstring QueryText(const std::vector<char>& data, const std::wstring& name) {
    void* value = nullptr;
    UINT length = 0;
    // For strings the length counts characters including the closing null, so zero must leave here
    // before 1 is taken off.
    if (!VerQueryValueW(data.data(), name.c_str(), &value, &length) || length == 0)
        return {};
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

} // namespace

std::string PlatformSuffix() {
    return " - Windows";
}

int ProgramTitleId() {
    return IdProgramTitle;
}

std::string RunningProgramFile() {
    return Utf8Text(ExecutablePath());
}

int ReadVersionBlock(const std::string& programFile, std::string& block) {
    const std::wstring file = Widen(programFile);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) {
        const DWORD error = GetLastError();
        return error == ERROR_RESOURCE_DATA_NOT_FOUND || error == ERROR_RESOURCE_TYPE_NOT_FOUND ? 1 : -1;
    }
    std::vector<char> data(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, data.data()))
        return -1;
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(data.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        block += "FileVersion=" + std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                 std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                 std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                 std::to_string(LOWORD(fixed->dwFileVersionLS)) + "\n";
    }
    // The length is in bytes here, and four make one language and code page pair. Without a pair
    // the version line alone still counts as success; of several pairs the first is used.
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &value, &length) || length < 4)
        return 0;
    const auto* pair = static_cast<const WORD*>(value);
    const std::string translation = Hex8(static_cast<unsigned>(pair[0]) << 16 | pair[1]);
    block += "Translation=" + translation + "\n";
    const std::wstring strings = L"\\StringFileInfo\\" + Widen(translation) + L"\\";
    for (const char* name : {"FileDescription", "ProductName"})
        block += translation + "\\" + name + "=" + Narrow(QueryText(data, strings + Widen(name))) + "\n";
    return 0;
}

#pragma once

#include <array>
#include <string>
#include <string_view>

// What the program knows about file kinds: kind names and icons by extension, and the extension that a name
// typed for saving receives.

constexpr int KindIconData = 0;
constexpr int KindIconEprom = 1;

struct FileKindRow {
    const char* extension; // upper case, with its leading point
    int kindNameId;        // string-table id of the kind name; 0 ends the table
    int kindIcon;          // KindIconData or KindIconEprom
};

// 31 kinds in lookup order, then a row with kind-name id 0.
extern const std::array<FileKindRow, 32> FileKindTable;

struct KindLetterRow {
    char letter;
    const char* extension;
    bool onlyWhenNoExtension; // else it replaces any extension
};

extern const std::array<KindLetterRow, 15> KindLetterTable;

// The extension of a name: from the last point after the last folder separator ('/' or '\') or drive colon,
// the point included; empty when there is no such point.
std::string_view FileExtension(std::string_view path);

// Gives a name typed for saving the extension of its kind letter. Letters not in KindLetterTable leave the
// path as it is. The path grows as needed and is never cut. The result is always 0 (the dialog may close).
int FixFileName(std::string& path, char kindLetter);

// The kind name and icon class of an upper-case extension (with its point). When no kind has that extension,
// both out-parameters keep their values.
void GetKindInfo(const std::string& extension, std::string& kindName, int& kindIcon);

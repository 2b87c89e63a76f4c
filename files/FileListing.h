#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

// The kind lookup handed to the file dialog: extension in upper case with its point (empty for a name without
// one) -> kind name and icon class; both stay as they were when the extension is not known.
using TGetKindInfo = std::function<void(const std::string& ext, std::string& kindName, int& iconClass)>;

// Indexes of the file dialog's small pictures.
enum FileImage {
    ImgUpOneLevel = 1,
    ImgNewFolder = 2,
    ImgSortAscending = 3,
    ImgSortDescending = 4,
    ImgUnknownKind = 5,
    ImgDataFile = 6,
    ImgEpromImage = 7,
    ImgDetailsView = 8,
    ImgListView = 9,
    ImgFolder = 10,
    ImgExtDescription = 11,
};

// Columns of the file list.
enum FileColumn { ColName = 0, ColSize = 1, ColType = 2, ColDate = 3 };

// One row of the file dialog's list.
struct FileListEntry {
    std::string Name;
    bool IsFolder = false;
    std::uintmax_t Size = 0;
    std::time_t Modified = 0; // last write, whole seconds, so that it equals what the date text shows
    std::string TypeText;
    int ImageIndex = ImgUnknownKind;
};

// Reads Folder: every subfolder but "." and "..", then every file that is not hidden (its name does not begin
// with ".") and passes Mask. Folders come first, each group in name order. A folder that cannot be read gives
// an empty list and sets Error.
std::vector<FileListEntry> ReadFileList(const std::filesystem::path& folder, const std::string& mask,
                                        const TGetKindInfo& getKindInfo, const std::string& folderTypeText,
                                        std::error_code& error);

// Names of the subfolders of Folder in name order; empty when it cannot be read.
std::vector<std::string> ReadSubfolders(const std::filesystem::path& folder);

// The text of the size column: the size in bytes, empty for a folder.
std::string SizeText(const FileListEntry& entry);

// Negative, zero or positive as A sorts before, with or after B on Column. A folder always comes before a
// file, whatever the direction.
int CompareFileListEntries(const FileListEntry& a, const FileListEntry& b, int column, bool descending);
void SortFileList(std::vector<FileListEntry>& entries, int column, bool descending);

/*
 * Reads a folder into rows for the file dialog and orders them. ReadFileList gathers folders and
 * files separately, filters the files through MaskAccepts, fills in type text and picture from the
 * kind callback, and joins the two sorted groups. CompareFileListEntries holds the order for a
 * chosen column, and SortFileList applies it to rows already read. File system errors come back as
 * codes or as neutral values such as 0.
 */
#include "files/FileListing.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "base/StringTable.h"
#include "files/FileFilter.h"
#include "files/FileKinds.h"

namespace fs = std::filesystem;

namespace {

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Compares ignoring the case of the letters A to Z only, byte by byte otherwise.
int CompareIgnoringCase(const std::string& a, const std::string& b) {
    // The common length is compared first; if it is equal, the shorter text comes first, so "ab"
    // sorts before "ABC". The casts to unsigned char are needed because toupper is undefined for
    // negative values other than EOF.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = std::toupper(static_cast<unsigned char>(a[i]));
        const int cb = std::toupper(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Gives 0 when the time cannot be read, so the entry still gets its row. The fraction of a second
// is rounded down, also for times before 1970.
std::time_t LastWriteTime(const fs::directory_entry& entry) {
    std::error_code ec;
    const auto time = entry.last_write_time(ec);
    if (ec)
        return 0;
    const auto system = std::chrono::file_clock::to_sys(time);
    return std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(system));
}

// Works by comparison rather than subtraction, since a difference of unsigned sizes would wrap
// around instead of going negative.
template <typename T> int Compare(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool ByName(const FileListEntry& a, const FileListEntry& b) {
    return CompareIgnoringCase(a.Name, b.Name) < 0;
}

} // namespace

std::vector<FileListEntry> ReadFileList(const fs::path& folder, const std::string& mask,
                                        const TGetKindInfo& getKindInfo, const std::string& folderTypeText,
                                        std::error_code& error) {
    std::vector<FileListEntry> folders;
    std::vector<FileListEntry> files;
    error.clear();
    fs::directory_iterator it(folder, error);
    // The error is tested before the iterator is used, both after opening and after each step. An
    // error on a single entry goes into a separate code below and does not end the loop.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const fs::directory_entry& entry = *it;
        FileListEntry item;
        item.Name = entry.path().filename().string();
        item.Modified = LastWriteTime(entry);
        std::error_code ec;
        // This follows links, so a link to a folder is listed as a folder. Folders are taken
        // before the tests for hidden names and the mask, which therefore apply to files only.
        if (entry.is_directory(ec)) {
            item.IsFolder = true;
            item.TypeText = folderTypeText;
            item.ImageIndex = ImgFolder;
            folders.push_back(std::move(item));
            continue;
        }
        if (item.Name.starts_with(".") || !MaskAccepts(mask, item.Name))
            continue;
        // A link to nothing can be neither opened nor saved over.
        if (!entry.exists(ec))
            continue;
        item.Size = entry.file_size(ec);
        if (ec)
            item.Size = 0; // a FIFO or a device has none
        const std::string ext = UpperCase(std::string(FileExtension(item.Name)));
        // The callback leaves -1 in place for an unknown extension. Adding ImgDataFile (6) at the
        // end then gives 5, ImgUnknownKind, while the classes 0 and 1 give 6 and 7, the data and
        // EPROM pictures.
        int iconClass = -1;
        if (getKindInfo)
            getKindInfo(ext, item.TypeText, iconClass);
        if (iconClass < 0)
            item.TypeText = LoadStr(IdFileOfExtension) + " " + ext;
        item.ImageIndex = iconClass + ImgDataFile;
        files.push_back(std::move(item));
    }
    // A failure halfway discards the rows read so far, so that a partial list is not taken for the
    // whole folder.
    if (error)
        return {};
    // The listing of a POSIX folder has no order of its own; name order is what users know from the list.
    std::sort(folders.begin(), folders.end(), ByName);
    std::sort(files.begin(), files.end(), ByName);
    folders.insert(folders.end(), std::make_move_iterator(files.begin()),
                   std::make_move_iterator(files.end()));
    return folders;
}

std::vector<std::string> ReadSubfolders(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        // The code is local to the entry: one that cannot be examined is left out and the loop
        // goes on.
        std::error_code ec;
        if (it->is_directory(ec))
            names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end(),
              [](const auto& a, const auto& b) { return CompareIgnoringCase(a, b) < 0; });
    return names;
}

std::string SizeText(const FileListEntry& entry) {
    return entry.IsFolder ? std::string() : std::to_string(entry.Size);
}

int CompareFileListEntries(const FileListEntry& a, const FileListEntry& b, int column, bool descending) {
    // Decided before the direction is applied, which keeps folders on top in a descending list as
    // well.
    if (a.IsFolder != b.IsFolder)
        return a.IsFolder ? -1 : 1;
    int result = 0;
    switch (column) {
    case ColName:
        result = CompareIgnoringCase(a.Name, b.Name);
        break;
    case ColSize:
        result = Compare(a.Size, b.Size);
        break;
    case ColType:
        result = CompareIgnoringCase(a.TypeText, b.TypeText);
        break;
    case ColDate:
        result = Compare(a.Modified, b.Modified);
        break;
    default:
        break;
    }
    // Negating leaves 0 as 0. Sizes 10 and 200 compare as -1 ascending and 1 descending, while
    // equal rows stay equal both ways.
    return descending ? -result : result;
}

void SortFileList(std::vector<FileListEntry>& entries, int column, bool descending) {
    // The stable sort keeps equal rows in their previous order. Sorting by size thus leaves the
    // folders, which ReadFileList gives size 0, as they were, and an unknown column only moves
    // folders to the front.
    std::stable_sort(entries.begin(), entries.end(), [&](const FileListEntry& a, const FileListEntry& b) {
        return CompareFileListEntries(a, b, column, descending) < 0;
    });
}

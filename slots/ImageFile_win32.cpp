/*
 * Loads an image file through a Windows handle that lives only within LoadImageFile(). After the
 * opening, failures are collected in the error text, so that the handle is closed and a partial
 * buffer cleared in one place.
 */
#include "slots/ImageFile.h"

#include "base/ErrorReason.h"
#include "base/StringTable.h"
#include "base/WideText.h"

#include <windows.h>

namespace {

std::string Refusal(const std::string& path, const std::string& why) {
    return LoadStr(IdCannotReadFile) + " \"" + path + "\". " + why;
}

std::string LastErrorText() {
    return ErrorReason(static_cast<int>(GetLastError()));
}

} // namespace

std::string LoadImageFile(const std::string& path, std::vector<std::uint8_t>& image) {
    image.clear();
    // Without the backup flag a folder could not be opened at all and would get a general error
    // instead of the folder message. Sharing only reads keeps others from opening the file for
    // writing meanwhile.
    const HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return Refusal(path, LastErrorText());
    }
    std::string error;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info)) {
        error = LastErrorText();
    } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        error = LoadStr(IdReasonIsFolder);
    } else if (GetFileType(file) != FILE_TYPE_DISK) {
        error = LoadStr(IdReasonNotRegularFile);
    } else {
        // Joined as 64 bits, so that a file of 4 GB or more is not taken for a small one by its
        // low half.
        const unsigned long long length =
            (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
        if (length == 0) {
            error = "The file is empty.";
        } else if (length > LargestImageFile) {
            error =
                "It is larger than " + std::to_string(LargestImageFile) + " bytes, more than a device takes.";
        } else {
            // One byte more than allowed is asked for, so that a file that grew meanwhile is found out.
            image.resize(static_cast<std::size_t>(length) + 1);
            DWORD got = 0;
            // One call is enough for a disk file, which gives fewer bytes only at its end. The
            // length fits a DWORD, as the limit above allows at most 16777217 bytes.
            if (!ReadFile(file, image.data(), static_cast<DWORD>(image.size()), &got, nullptr)) {
                error = LastErrorText();
            } else if (got != length) {
                error = "It changed while it was read.";
            }
            image.resize(got);
        }
    }
    // Comes after LastErrorText(), since closing could overwrite the error code.
    CloseHandle(file);
    if (!error.empty()) {
        image.clear();
    }
    return error.empty() ? std::string() : Refusal(path, error);
}

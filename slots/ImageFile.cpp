/*
 * Opens a file, checks its size and reads it, turning a failure at any step into one message with
 * the path. Reason() may leave partial bytes in the buffer; LoadImageFile() clears them before it
 * reports the failure.
 */
#include "slots/ImageFile.h"

#include "base/StringTable.h"
#include "slots/ImageFileAccess.h"

namespace {

std::string Reason(CImageFileAccess& file, std::vector<std::uint8_t>& image) {
    unsigned long long size = 0;
    if (std::string error = file.RegularFileSize(size); !error.empty()) {
        return error;
    }
    if (size == 0) {
        return LoadStr(IdReasonFileEmpty);
    }
    // Refused before the buffer is sized, so a huge file costs no memory.
    if (size > LargestImageFile) {
        std::string reason = LoadStr(IdReasonLargerThanDevice);
        const auto value = reason.find("%1");
        return value == std::string::npos ? reason
                                          : reason.replace(value, 2, std::to_string(LargestImageFile));
    }
    // One byte more than allowed is asked for, so that a file that grew meanwhile is found out.
    image.resize(static_cast<std::size_t>(size) + 1);
    std::size_t got = 0;
    std::string error = file.Read(image.data(), image.size(), got);
    // Cut back to what arrived. For a file of 100 bytes, 101 are asked for: 101 received means it
    // grew, 99 that it shrank.
    image.resize(got);
    if (error.empty() && got != size) {
        error = LoadStr(IdReasonChangedWhileRead);
    }
    return error;
}

} // namespace

std::string LoadImageFile(const std::string& path, std::vector<std::uint8_t>& image) {
    image.clear();
    CImageFileAccess file;
    std::string error = file.Open(path);
    if (error.empty()) {
        error = Reason(file, image);
    }
    if (error.empty()) {
        return {};
    }
    image.clear();
    return LoadStr(IdCannotReadFile) + " \"" + path + "\". " + error;
}

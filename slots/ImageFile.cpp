#include "slots/ImageFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "base/StringTable.h"

std::string LoadImageFile(const std::string& path, std::vector<std::uint8_t>& image) {
    std::ifstream file(path, std::ios::binary);
    if (file) {
        image.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (!file.bad()) {
            return {};
        }
    }
    const int error = errno;
    image.clear();
    return LoadStr(IdCannotReadFile) + " \"" + path + "\". " + std::strerror(error);
}

#include "slots/ImageFile.h"

#include "base/Utf8Path.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

std::string LoadImageFile(const std::string& path, std::vector<std::uint8_t>& image) {
    std::ifstream file(Utf8Path(path), std::ios::binary);
    if (file) {
        image.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (!file.bad()) {
            return {};
        }
    }
    const int error = errno;
    image.clear();
    return "Cannot read file \"" + path + "\". " + std::strerror(error);
}

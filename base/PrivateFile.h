#pragma once

#include <cstdio>
#include <memory>
#include <string>

struct PrivateFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using PrivateFile = std::unique_ptr<std::FILE, PrivateFileCloser>;

// Opens `path` for appending; a file that does not exist yet is created readable and writable by its owner
// alone, from the first moment. Null when it cannot be opened.
PrivateFile OpenPrivateAppend(const std::string& path);

/*
 * Writes frames as text lines such as "> 02 1F"; tracing is optional, and without an opened file
 * write() does nothing, so callers need no test of their own.
 */
#include "sim/SimTrace.h"

#include <cerrno>
#include <cstring>

CSimTrace::~CSimTrace() {
    if (file_ != nullptr)
        std::fclose(file_);
}

bool CSimTrace::open(const std::string& path, std::string& error) {
    file_ = std::fopen(path.c_str(), "w");
    if (file_ == nullptr)
        error = "cannot write the trace " + path + ": " + std::strerror(errno);
    return file_ != nullptr;
}

void CSimTrace::write(char mark, const std::vector<uint8_t>& bytes) {
    if (file_ == nullptr)
        return;
    std::fputc(mark, file_);
    for (uint8_t byte : bytes)
        std::fprintf(file_, " %02X", byte);
    std::fputc('\n', file_);
    std::fflush(file_);
}

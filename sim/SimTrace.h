#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The trace file: one line per frame, a direction mark and the bytes in hex, written through at once so
// that a reader sees every line as soon as the frame has been handled.
class CSimTrace {
public:
    CSimTrace() = default;
    ~CSimTrace();
    CSimTrace(const CSimTrace&) = delete;
    CSimTrace& operator=(const CSimTrace&) = delete;

    bool open(const std::string& path, std::string& error);
    // '>' a request, '<' a reply, '?' bytes dropped as no whole request.
    void write(char mark, const std::vector<uint8_t>& bytes);

private:
    std::FILE* file_ = nullptr;
};

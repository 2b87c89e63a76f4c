#pragma once

#include <string>

// The progress of a long transfer as a bar on standard error, drawn only when that is a terminal.
class CCliProgress final {
public:
    explicit CCliProgress(std::string label);
    ~CCliProgress();
    CCliProgress(const CCliProgress&) = delete;
    CCliProgress& operator=(const CCliProgress&) = delete;

    void BlockDone(int done, int total);

private:
    void ShowPercent(int percent);

    std::string label;
    bool drawing;
    int shown = -1;
};

#pragma once

#include <string>
#include <utility>

// The progress of a long transfer as a bar on standard error (only when that is a terminal), and Ctrl+C as
// the window's "Interrompere": while the object lives, SIGINT asks the transfer to stop before its next
// block instead of ending the program, so a download leaves no file behind. A transfer that must not be cut
// short (firmware) ignores Ctrl+C instead.
class CCliProgress final {
public:
    explicit CCliProgress(std::string label, bool interruptible = true);
    ~CCliProgress();
    CCliProgress(const CCliProgress&) = delete;
    CCliProgress& operator=(const CCliProgress&) = delete;

    void BlockDone(int done, int total);
    bool TransferAborted() const;
    void ShowPercent(int percent);

private:
    std::string label;
    bool drawing;
    int shown = -1;
};

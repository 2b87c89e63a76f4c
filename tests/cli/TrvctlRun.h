#pragma once

#include "tests/support/TempFolder.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace trvtest {

// One run of trvctl: what it printed and how it ended.
struct TrvctlResult {
    int status = -1; // exit status, or 128 + signal
    std::string out;
    std::string err;
};

// Runs trvctl with `args`, `input` on its standard input, in the current environment (the test's
// XDG_CONFIG_HOME), and waits for it.
TrvctlResult RunTrvctl(const std::vector<std::string>& args, const std::string& input = {});

// Runs trvctl's commands in the test's own process, with `input` on their standard input: on the test's wait
// clock, for a device that answers on it too (SimPeer).
TrvctlResult RunTrvctlHere(const std::vector<std::string>& args, const std::string& input = {});

// A trvctl started in the background, for a test that signals it while it works.
class TrvctlProcess {
public:
    TrvctlProcess(const std::vector<std::string>& args, const std::string& input = {});
    ~TrvctlProcess();
    TrvctlProcess(const TrvctlProcess&) = delete;
    TrvctlProcess& operator=(const TrvctlProcess&) = delete;

    void Signal(int signal);
    TrvctlResult Wait();

private:
    pid_t pid = -1;
    CTempFolder folder;
};

} // namespace trvtest

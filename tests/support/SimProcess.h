#pragma once

#include "tests/support/SimFiles.h"
#include "tests/support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace trvtest {

// A running trvsim for a test: started on a state folder with its trace on, stopped by the destructor.
//
//     trvtest::SimProcess sim({"--set", "family=0"});   // an uncoded device
//     ... point the port map at sim.ptyPath(), run the program ...
//     EXPECT_EQ(sim.family(), 13);
//     EXPECT_EQ(sim.requests().front(), (std::vector<uint8_t>{0x01, 0x0A, 0x0B}));
//
// A test may write the state folder before the start (see writeStateText()).
class SimProcess : public SimFiles {
public:
    // Starts on a new temporary state folder, the default device changed by `args` (--set, --fault, ...).
    explicit SimProcess(const std::vector<std::string>& args = {});
    // Starts on the given state folder, which is kept afterwards (a second run meets the same device).
    SimProcess(const std::filesystem::path& stateDir, const std::vector<std::string>& args);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    pid_t pid() const { return pid_; }

    // Sends SIGTERM and waits; gives the exit status (or 128 + signal). Called by the destructor if needed.
    int stop();
    // Waits up to `timeoutMs` for the program to end by itself; its exit status, or -1 while it runs.
    int wait(int timeoutMs);

    // The trvsim program that the fixture starts.
    static std::filesystem::path program();

private:
    void start(const std::vector<std::string>& args);

    CTempFolder tempDir_;
    pid_t pid_ = -1;
    int exitStatus_ = -1;
};

} // namespace trvtest

#pragma once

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
// The state folder holds device.txt (key=value; see `trvsim --help` for the keys), slot1.bin .. slot4.bin
// and firmware.bin; a test may also write them before the start (see writeStateText()).
class SimProcess {
public:
    // Starts on a new temporary state folder, the default device changed by `args` (--set, --fault, ...).
    explicit SimProcess(const std::vector<std::string>& args = {});
    // Starts on the given state folder, which is kept afterwards (a second run meets the same device).
    SimProcess(const std::filesystem::path& stateDir, const std::vector<std::string>& args);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // The terminal the device answers on.
    const std::string& ptyPath() const { return ptyPath_; }
    const std::filesystem::path& stateDir() const { return stateDir_; }
    const std::filesystem::path& tracePath() const { return tracePath_; }
    pid_t pid() const { return pid_; }

    // A key of device.txt as the device last saved it; empty when absent.
    std::string stateValue(const std::string& key) const;
    int family() const;
    int currentLanguage() const;
    bool slotPresent(int slot) const;
    // The image of a slot (1..4); empty when the slot holds none.
    std::vector<uint8_t> slotImage(int slot) const;
    // The 16 characters kept with a slot, blanks kept.
    std::string slotDescription(int slot) const;
    std::vector<uint8_t> lastFirmware() const;

    // The trace: every line, or the bytes of the requests ('>') or replies ('<') in order.
    std::vector<std::string> traceLines() const;
    // Waits up to `timeoutMs` for the trace to hold this line; false when it never came.
    bool waitForTraceLine(const std::string& line, int timeoutMs) const;
    std::vector<std::vector<uint8_t>> requests() const;
    std::vector<std::vector<uint8_t>> replies() const;

    // Sends SIGTERM and waits; gives the exit status (or 128 + signal). Called by the destructor if needed.
    int stop();
    // Waits up to `timeoutMs` for the program to end by itself; its exit status, or -1 while it runs.
    int wait(int timeoutMs);

    // Writes device.txt with just these lines into a folder, ready for a SimProcess(stateDir, args). Keys
    // left out keep the default device's values, except that only the slots named by "slots=" hold an
    // image; a slot without its slotN.bin file holds erased bytes (0xFF).
    static void writeStateText(const std::filesystem::path& stateDir, const std::vector<std::string>& lines);
    // The trvsim program that the fixture starts.
    static std::filesystem::path program();

private:
    void start(const std::vector<std::string>& args);
    std::vector<std::vector<uint8_t>> traced(char mark) const;

    CTempFolder tempDir_;
    std::filesystem::path stateDir_;
    std::filesystem::path tracePath_;
    std::string ptyPath_;
    pid_t pid_ = -1;
    int exitStatus_ = -1;
};

} // namespace trvtest

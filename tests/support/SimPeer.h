#pragma once

#include "tests/support/SimFiles.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class CTestClock;

namespace trvtest {

// trvsim's device in the test's own process, on the test's wait clock: the device's waits (a late reply, a
// delay) and the program's pass in a moment whenever both sides wait on nothing but time, and in the order
// that their times give. So a reply that comes 4.75 s late beats a 5 s timeout, and one 5.3 s late misses
// it, without the seconds. Started with `args` as for trvsim (--set, --fault, --baud, ...) on `stateDir`,
// kept afterwards, or on a new temporary state folder; stopped by the destructor, before `clock` goes.
class SimPeer : public SimFiles {
public:
    explicit SimPeer(CTestClock& clock, const std::vector<std::string>& args = {},
                     const std::filesystem::path& stateDir = {});
    ~SimPeer();
    SimPeer(const SimPeer&) = delete;
    SimPeer& operator=(const SimPeer&) = delete;

private:
    class Device;

    CTestClock& clock_;
    CTempFolder tempDir_;
    std::unique_ptr<Device> device_;
    int stopFd_ = -1;
    std::thread server_;
};

} // namespace trvtest

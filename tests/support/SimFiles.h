#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace trvtest {

// A simulated device as a test meets it: the terminal it answers on, and what it keeps: the state folder
// holds device.txt (key=value; see `trvsim --help` for the keys), slot1.bin .. slot4.bin and firmware.bin;
// the trace holds every frame.
class SimFiles {
public:
    virtual ~SimFiles() = default;

    // The terminal the device answers on.
    const std::string& ptyPath() const { return ptyPath_; }
    const std::filesystem::path& stateDir() const { return stateDir_; }
    const std::filesystem::path& tracePath() const { return tracePath_; }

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

    // Writes device.txt with just these lines into a folder, ready for a device started on it. Keys left out
    // keep the default device's values, except that only the slots named by "slots=" hold an image; a slot
    // without its slotN.bin file holds erased bytes (0xFF).
    static void writeStateText(const std::filesystem::path& stateDir, const std::vector<std::string>& lines);

protected:
    SimFiles() = default;

    std::filesystem::path stateDir_;
    std::filesystem::path tracePath_;
    std::string ptyPath_;

private:
    std::vector<std::vector<uint8_t>> traced(char mark) const;
};

} // namespace trvtest

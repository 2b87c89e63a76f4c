/*
 * Reads back what a simulated device has left on disk. Device values come from device.txt through
 * stateValue, and requests and replies are picked out of the trace by traced. Nothing is cached:
 * each call opens its file again, so two calls may see different states while the device runs.
 * writeStateText works the other way and prepares a state folder.
 */
#include "tests/support/SimFiles.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace trvtest {

namespace {

std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int toInt(const std::string& text) {
    // Missing text gives -1, as atoi would turn it into 0, which could pass for a real value such
    // as family 0.
    return text.empty() ? -1 : std::atoi(text.c_str());
}

} // namespace

std::string SimFiles::stateValue(const std::string& key) const {
    std::ifstream in(stateDir_ / "device.txt");
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with(key + "="))
            return line.substr(key.size() + 1);
    return {};
}

int SimFiles::family() const {
    return toInt(stateValue("family"));
}

int SimFiles::currentLanguage() const {
    return toInt(stateValue("language"));
}

bool SimFiles::slotPresent(int slot) const {
    // With "1,3", slot 3 is found at the second item and slot 2 is not found. An empty list yields
    // no items, so no slot is present.
    std::stringstream slots(stateValue("slots"));
    std::string item;
    while (std::getline(slots, item, ','))
        if (toInt(item) == slot)
            return true;
    return false;
}

std::vector<uint8_t> SimFiles::slotImage(int slot) const {
    if (!slotPresent(slot))
        return {};
    auto path = stateDir_ / ("slot" + std::to_string(slot) + ".bin");
    // A listed slot without a file is an erased one. It gets a full image, because an empty result
    // means that the slot holds none.
    if (!std::filesystem::exists(path))
        return std::vector<uint8_t>(static_cast<size_t>(toInt(stateValue("imagesize"))), 0xFF);
    return readBytes(path);
}

std::string SimFiles::slotDescription(int slot) const {
    std::string text = stateValue("slot" + std::to_string(slot) + ".description");
    // Pads or cuts to 16 characters: "ABC" gets 13 blanks, and a missing description becomes 16
    // blanks.
    text.resize(16, ' ');
    return text;
}

std::vector<uint8_t> SimFiles::lastFirmware() const {
    return readBytes(stateDir_ / "firmware.bin");
}

std::vector<std::string> SimFiles::traceLines() const {
    std::ifstream in(tracePath_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool SimFiles::waitForTraceLine(const std::string& line, int timeoutMs) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // The trace is read before the deadline is checked, so even a timeout of 0 looks once.
        const auto lines = traceLines();
        if (std::find(lines.begin(), lines.end(), line) != lines.end())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::vector<std::vector<uint8_t>> SimFiles::traced(char mark) const {
    std::vector<std::vector<uint8_t>> frames;
    for (const auto& line : traceLines()) {
        if (line.empty() || line[0] != mark)
            continue;
        std::istringstream hex(line.substr(1));
        std::vector<uint8_t> bytes;
        // Reads hexadecimal words until one fails to parse or the line ends: ">01 0A 0B" gives the
        // bytes 1, 10 and 11.
        for (unsigned value = 0; hex >> std::hex >> value;)
            bytes.push_back(static_cast<uint8_t>(value));
        frames.push_back(bytes);
    }
    return frames;
}

std::vector<std::vector<uint8_t>> SimFiles::requests() const {
    return traced('>');
}

std::vector<std::vector<uint8_t>> SimFiles::replies() const {
    return traced('<');
}

void SimFiles::writeStateText(const std::filesystem::path& stateDir, const std::vector<std::string>& lines) {
    std::filesystem::create_directories(stateDir);
    std::ofstream out(stateDir / "device.txt", std::ios::trunc);
    for (const auto& line : lines)
        out << line << "\n";
}

} // namespace trvtest

#pragma once

#include "device/Serial.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <vector>

// A COM port channel without a port: each write makes the next scripted reply arrive, `chunk` bytes at a
// time (0: all at once). Waiting for input that is not there returns at once, as if the time had passed.
class CFakeSerial final : public CSerial {
public:
    std::deque<std::vector<std::uint8_t>> replies;
    std::vector<std::vector<std::uint8_t>> written;
    int chunk = 0;

    void SetPortMap(std::map<int, std::string>) override {}
    int Open(int, const LineSettings&) override { return 0; }
    void Close() override {}
    int Purge() override {
        input.clear();
        return 0;
    }
    int BytesWaiting() override {
        const int waiting = static_cast<int>(input.size());
        return chunk > 0 ? std::min(chunk, waiting) : waiting;
    }
    int Read(std::uint8_t* buffer, int count) override {
        if (count > static_cast<int>(input.size())) {
            return TransferTimeout;
        }
        std::copy_n(input.begin(), count, buffer);
        input.erase(input.begin(), input.begin() + count);
        return 0;
    }
    int Write(const std::uint8_t* buffer, int count) override {
        written.emplace_back(buffer, buffer + count);
        if (!replies.empty()) {
            input.insert(input.end(), replies.front().begin(), replies.front().end());
            replies.pop_front();
        }
        return 0;
    }
    bool WaitForInput(int) override { return !input.empty(); }
    std::unique_ptr<CSerial> NewChannel() const override { return std::make_unique<CFakeSerial>(); }
    bool WaitForAnyInput(std::span<CSerial* const> channels, int, std::vector<bool>& ready) override {
        ready.clear();
        for (CSerial* channel : channels) {
            ready.push_back(!static_cast<CFakeSerial*>(channel)->input.empty());
        }
        return std::find(ready.begin(), ready.end(), true) != ready.end();
    }

private:
    std::vector<std::uint8_t> input;
};

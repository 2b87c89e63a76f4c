#pragma once

#include "device/FtdiFunctions.h"

#include <cstdint>
#include <deque>
#include <vector>

// What the fake libftdi table plays and records. One adapter state for the whole test program.
struct CFakeAdapter {
    int attached = 1;
    // Negative: the listing itself fails with this status.
    int listStatus = 0;
    int openStatus = 0;
    bool setupFails = false;
    bool purgeFails = false;

    // Which listed adapter was opened (0 first), how often it was closed, what was set.
    int opened = -1;
    int closes = 0;
    int latency = 0;
    int dtr = 0;
    bool isOpen = false;
    // Library contexts made and not yet freed.
    int contexts = 0;

    // Every write makes the next reply readable.
    std::deque<std::vector<std::uint8_t>> replies;
    std::vector<std::vector<std::uint8_t>> written;
    std::vector<std::uint8_t> input;
};

// Resets the adapter to one attached, working adapter.
CFakeAdapter& ResetFakeAdapter();
CFakeAdapter& FakeAdapter();
const CFtdiFunctions& FakeFtdi();

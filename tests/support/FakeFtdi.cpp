/*
 * Plays a libftdi library with up to four listed adapters and no hardware. The functions in the
 * table that FakeFtdi returns work on one shared adapter state: a test resets it, sets the
 * failures and replies it wants, runs the code under test on the table, and then reads what was
 * recorded. Each write moves one queued reply into the input, from which reads take their bytes.
 */
#include "tests/support/FakeFtdi.h"

#include <algorithm>
#include <cstdint>

namespace {

// The functions receive only libftdi's own arguments, so the state they share has to live at file
// scope.
CFakeAdapter adapter;
ftdi_context context{};
ftdi_device_list nodes[4]{};

ftdi_context* NewContext() {
    ++adapter.contexts;
    return &context;
}
void FreeContext(ftdi_context*) {
    --adapter.contexts;
}

int FindAll(ftdi_context*, ftdi_device_list** list) {
    if (adapter.listStatus < 0) {
        return adapter.listStatus;
    }
    *list = nullptr;
    // Linked from the last node to the first, so that the list starts with nodes[0]. With two
    // attached, nodes[1] is placed first and nodes[0] then points to it.
    for (int i = std::min(adapter.attached, 4) - 1; i >= 0; --i) {
        nodes[i].next = *list;
        // The device pointer is just a number, never dereferenced here. It is i + 1, so that the
        // first adapter is not null; OpenDevice subtracts the 1 again.
        nodes[i].dev = reinterpret_cast<libusb_device*>(static_cast<std::uintptr_t>(i + 1));
        *list = &nodes[i];
    }
    return adapter.attached;
}

void FreeList(ftdi_device_list** list) {
    *list = nullptr;
}

int OpenDevice(ftdi_context*, libusb_device* device) {
    // A failed open leaves opened and isOpen as they were.
    if (adapter.openStatus != 0) {
        return adapter.openStatus;
    }
    adapter.opened = static_cast<int>(reinterpret_cast<std::uintptr_t>(device)) - 1;
    adapter.isOpen = true;
    return 0;
}

int Close(ftdi_context*) {
    ++adapter.closes;
    adapter.isOpen = false;
    return 0;
}

int SetBaudRate(ftdi_context*, int) {
    // The one line setting that can fail; setupFails has no effect on the setters below.
    return adapter.setupFails ? -1 : 0;
}
int SetLineProperty(ftdi_context*, ftdi_bits_type, ftdi_stopbits_type, ftdi_parity_type) {
    return 0;
}
int SetFlowControl(ftdi_context*, int) {
    return 0;
}
int SetDtr(ftdi_context*, int state) {
    adapter.dtr = state;
    return 0;
}
int SetRts(ftdi_context*, int) {
    return 0;
}
int SetLatencyTimer(ftdi_context*, unsigned char milliseconds) {
    adapter.latency = milliseconds;
    return 0;
}
void SetTimeouts(ftdi_context*, int, int) {}

int Purge(ftdi_context*) {
    if (adapter.purgeFails) {
        return -1;
    }
    adapter.input.clear();
    return 0;
}

int ReadData(ftdi_context*, unsigned char* buffer, int size) {
    // Returns what is there, possibly 0 bytes, without waiting.
    const int count = std::min(size, static_cast<int>(adapter.input.size()));
    std::copy_n(adapter.input.begin(), count, buffer);
    adapter.input.erase(adapter.input.begin(), adapter.input.begin() + count);
    return count;
}

int WriteData(ftdi_context*, const unsigned char* buffer, int size) {
    adapter.written.emplace_back(buffer, buffer + size);
    // One reply per write, in order. With none queued the write still succeeds and the input stays
    // as it is.
    if (!adapter.replies.empty()) {
        adapter.input.insert(adapter.input.end(), adapter.replies.front().begin(),
                             adapter.replies.front().end());
        adapter.replies.pop_front();
    }
    return size;
}

int PollModemStatus(ftdi_context*, unsigned short* status) {
    *status = 0x6000;
    return 0;
}

} // namespace

CFakeAdapter& FakeAdapter() {
    return adapter;
}

CFakeAdapter& ResetFakeAdapter() {
    // Assigns in place, so references obtained earlier stay valid and see the fresh state.
    adapter = CFakeAdapter{};
    return adapter;
}

const CFtdiFunctions& FakeFtdi() {
    // The entries are matched by position, so they must follow the member order of CFtdiFunctions.
    static const CFtdiFunctions functions{
        NewContext,  FreeContext,     FindAll,        FreeList,  OpenDevice,      Close,
        SetBaudRate, SetLineProperty, SetFlowControl, SetDtr,    SetRts,          SetLatencyTimer,
        SetTimeouts, Purge,           ReadData,       WriteData, PollModemStatus,
    };
    return functions;
}

#pragma once

#include <cstdint>
#include <functional>
#include <span>

class CPalCmd;

// What a block transfer asks of its caller between blocks. A window lets pending events through in
// BlockDone, which is where the user's "Interrompere" arrives. Either hook may be left empty.
struct TransferHooks {
    std::function<void(int done, int total)> BlockDone;
    // Tested before each block: true ends the transfer with UserAbort (263).
    std::function<bool()> Aborted;
    // Runs an exchange that can take long (the erase of a slot, its verification) and gives its result; a
    // window runs it where it can go on painting. Empty: the exchange is run directly.
    std::function<int(const std::function<int()>& exchange)> LongExchange = {};
};

// The exchange through hooks.LongExchange, or directly when it is empty.
int RunLongExchange(const TransferHooks& hooks, const std::function<int()>& exchange);

// Reads a whole slot image, opened with OpenSlotRead, block by block into `image` (sized to the image).
// Returns 0, the first failing result, or 263 when the user asked to stop.
int DownloadSlot(CPalCmd& cmd, int slot, std::span<std::uint8_t> image, const TransferHooks& hooks);

// Sends a region, opened with OpenSlotWrite, block by block: uniform blocks as one fill command, blocks of
// 0xFF not at all. The region must be a whole number of blocks. Returns 0, the first failing result, or 263.
int UploadRegion(CPalCmd& cmd, int slot, std::span<const std::uint8_t> region, int blockSize,
                 const TransferHooks& hooks);

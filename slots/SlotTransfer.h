#pragma once

#include <cstdint>
#include <span>
#include <vector>

class CPalCmd;

// What a block transfer asks of the window between blocks. The window lets pending events through in
// BlockDone, which is where the user's "Interrompere" arrives.
class ITransferMonitor {
public:
    virtual ~ITransferMonitor() = default;
    virtual void BlockDone(int done, int total) = 0;
    virtual bool TransferAborted() const = 0;
};

// Reads a whole slot image, opened with OpenSlotRead, block by block into `image` (sized to the image).
// Returns 0, the first failing result, or 263 when the user asked to stop.
int DownloadSlot(CPalCmd& cmd, int slot, std::span<std::uint8_t> image, ITransferMonitor& monitor);

// Sends a region, opened with OpenSlotWrite, block by block: uniform blocks as one fill command, blocks of
// 0xFF not at all. The region must be a whole number of blocks. Returns 0, the first failing result, or 263.
int UploadRegion(CPalCmd& cmd, int slot, std::span<const std::uint8_t> region, int blockSize,
                 ITransferMonitor& monitor);

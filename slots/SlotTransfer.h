#pragma once

#include "device/WorkHooks.h"

#include <cstdint>
#include <span>

class CPalCmd;

// Reads a whole slot image, opened with OpenSlotRead, block by block into `image` (sized to the image).
// Returns 0, or the first failing result (263 when the command object's cancel flag stopped it).
int DownloadSlot(CPalCmd& cmd, int slot, std::span<std::uint8_t> image, const WorkHooks& hooks);

// Sends a region, opened with OpenSlotWrite, block by block: uniform blocks as one fill command, blocks of
// 0xFF not at all. The region must be a whole number of blocks. Returns 0, or the first failing result
// (263 on a cancel).
int UploadRegion(CPalCmd& cmd, int slot, std::span<const std::uint8_t> region, int blockSize,
                 const WorkHooks& hooks);

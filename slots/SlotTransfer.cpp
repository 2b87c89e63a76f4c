/*
 * Moves slot images block by block and reports progress after each step. Both loops stop at the
 * first failing command and leave closing the slot to the caller.
 */
#include "slots/SlotTransfer.h"

#include "device/PalCommand.h"
#include "slots/UploadPlan.h"

int DownloadSlot(CPalCmd& cmd, int slot, std::span<std::uint8_t> image, const WorkHooks& hooks) {
    const int total = static_cast<int>(image.size());
    int done = 0;
    while (done < total) {
        int count = 0;
        const int result = cmd.ReadBlock(slot, image, done, count);
        if (result != 0) {
            return result;
        }
        if (count <= 0) {
            // A reply that moves nothing forward would keep the loop going for ever.
            return CPalCmd::InconsistentReply;
        }
        // Advances by what the reply delivered, not by a fixed block size.
        done += count;
        hooks.Done(done, total);
    }
    return 0;
}

int UploadRegion(CPalCmd& cmd, int slot, std::span<const std::uint8_t> region, int blockSize,
                 const WorkHooks& hooks) {
    const int total = static_cast<int>(region.size());
    // The size is tested first because the remainder by zero is undefined. A region of 1000 bytes
    // with blocks of 256 leaves 232 and is refused before anything is sent.
    if (blockSize <= 0 || total % blockSize != 0) {
        return CPalCmd::InconsistentReply;
    }
    for (int done = 0; done < total;) {
        const BlockForm form = ClassifyBlock(region.subspan(done, blockSize));
        if (form != BlockForm::Skip) {
            const int result = cmd.WriteBlock(slot, region, form == BlockForm::Fill, blockSize, done);
            if (result != 0) {
                return result;
            }
        }
        // Skipped blocks count as well, so later offsets stay right and progress reaches the
        // total.
        done += blockSize;
        hooks.Done(done, total);
    }
    return 0;
}

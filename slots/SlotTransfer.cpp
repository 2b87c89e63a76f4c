#include "slots/SlotTransfer.h"

#include "device/PalCommand.h"
#include "slots/UploadPlan.h"

namespace {

bool Aborted(const TransferHooks& hooks) {
    return hooks.Aborted && hooks.Aborted();
}

void BlockDone(const TransferHooks& hooks, int done, int total) {
    if (hooks.BlockDone) {
        hooks.BlockDone(done, total);
    }
}

} // namespace

int RunLongExchange(const TransferHooks& hooks, const std::function<int()>& exchange) {
    return hooks.LongExchange ? hooks.LongExchange(exchange) : exchange();
}

int DownloadSlot(CPalCmd& cmd, int slot, std::span<std::uint8_t> image, const TransferHooks& hooks) {
    const int total = static_cast<int>(image.size());
    int done = 0;
    while (done < total && !Aborted(hooks)) {
        int count = 0;
        const int result = cmd.ReadBlock(slot, image, done, count);
        if (result != 0) {
            return result;
        }
        if (count <= 0) {
            // A reply that moves nothing forward would keep the loop going for ever.
            return CPalCmd::InconsistentReply;
        }
        done += count;
        BlockDone(hooks, done, total);
    }
    return Aborted(hooks) ? CPalCmd::UserAbort : 0;
}

int UploadRegion(CPalCmd& cmd, int slot, std::span<const std::uint8_t> region, int blockSize,
                 const TransferHooks& hooks) {
    const int total = static_cast<int>(region.size());
    if (blockSize <= 0 || total % blockSize != 0) {
        return CPalCmd::InconsistentReply;
    }
    int done = 0;
    while (done < total && !Aborted(hooks)) {
        const BlockForm form = ClassifyBlock(region.subspan(done, blockSize));
        if (form != BlockForm::Skip) {
            const int result = cmd.WriteBlock(slot, region, form == BlockForm::Fill, blockSize, done);
            if (result != 0) {
                return result;
            }
        }
        done += blockSize;
        BlockDone(hooks, done, total);
    }
    return Aborted(hooks) ? CPalCmd::UserAbort : 0;
}

/*
 * Holds the decisions around an upload: which form each block takes, whether the image fits the
 * device's request, what description is sent and which question the user gets. The checks return 0
 * to go ahead or the id of the message that tells why not.
 */
#include "slots/UploadPlan.h"

#include <algorithm>

#include "base/MessageBoxes.h"
#include "base/StringTable.h"
#include "slots/DeviceText.h"

namespace {
constexpr std::uint8_t kErasedByte = 0xFF;
constexpr int kOriginalSlot = 1;
} // namespace

BlockForm ClassifyBlock(std::span<const std::uint8_t> block) {
    if (block.empty()) {
        return BlockForm::Skip;
    }
    // A block is uniform when all bytes equal its first. Uniform 0xFF is what erased flash already
    // holds, so it needs no command.
    const std::uint8_t first = block.front();
    if (!std::all_of(block.begin(), block.end(), [first](std::uint8_t b) { return b == first; })) {
        return BlockForm::Data;
    }
    return first == kErasedByte ? BlockForm::Skip : BlockForm::Fill;
}

// The sum modulo 65536, over the blocks of 0xFF that are not sent too: 300 bytes of 0xFF add up to
// 76500 and give 10964.
std::uint16_t RegionChecksum(std::span<const std::uint8_t> region) {
    std::uint32_t sum = 0;
    for (std::uint8_t b : region) {
        sum += b;
    }
    return static_cast<std::uint16_t>(sum & 0xFFFF);
}

int CheckImageLength(std::size_t fileSize, int imageSize) {
    // A longer file passes; only a shorter one is refused.
    return imageSize < 0 || fileSize < static_cast<std::size_t>(imageSize) ? IdBadFileLength : 0;
}

int CheckUploadRegion(std::size_t fileSize, int regionOffset, int regionLength, int blockSize) {
    if (regionOffset < 0 || regionLength < 0 || blockSize <= 0 || regionLength % blockSize != 0) {
        return IdBadFileLength;
    }
    // Added as unsigned sizes, since the sum of two large int values could overflow. Offset 4096
    // and length 1024 need a file of at least 5120 bytes.
    const auto end = static_cast<std::size_t>(regionOffset) + static_cast<std::size_t>(regionLength);
    return fileSize < end ? IdBadFileLength : 0;
}

int MakeDescriptionField(int slot, const std::string& typed, DescriptionField& field) {
    // Filled first, so that a short text ends in blanks without a terminator.
    field.fill(' ');
    if (slot == kOriginalSlot) {
        std::copy_n("...", 3, field.begin());
        return 0;
    }
    const std::string trimmed = TrimBlanks(typed);
    if (trimmed.empty()) {
        return IdNoDescription;
    }
    // A character the device cannot show would silently become '?': the user chooses another text.
    if (!IsPrintableLatin1(trimmed)) {
        return IdUnprintableDescription;
    }
    const std::string text = Latin1FromUtf8(trimmed);
    // Cut to the field only after the conversion, when each character is one byte and none can be
    // split.
    std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
    return 0;
}

int UploadConfirmationId(int slot, bool slotPresent) {
    if (slot == kOriginalSlot) {
        return IdConfirmOriginalUpload;
    }
    return slotPresent ? IdConfirmReplaceSlot : IdConfirmModifiedUpload;
}

int AskUploadConfirmation(int slot, bool slotPresent) {
    const int question = UploadConfirmationId(slot, slotPresent);
    // The original counts as destructive even when its slot is empty; a modified image does so
    // only when it replaces another.
    return slot == kOriginalSlot || slotPresent
               ? AskBeforeDestroyingById(question, ButtonSet::YesNo)
               : MessageById(question, MessageKind::Question, ButtonSet::YesNo);
}

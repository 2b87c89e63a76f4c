#pragma once

#include "files/ImageDiff.h"
#include "settings/JournalEntry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

class CJournal;

// Before an image goes into a modified slot, which the device erases as soon as it opens it: whether the
// image comes from the same original as the one in the device's original slot. The journal knows that
// original as the file last read from or written into slot 1 of a device of the same identity, as long as the
// file is still as it was then. An image made for another car differs from it nearly everywhere, or, where
// the cars share most of it, outside the part that the device takes (the region): a tuner changes only what
// the device takes. The device names the region only once the slot is erased; the journal knows it from this
// device's last upload into a modified slot.
struct UploadBaseCheck {
    std::string originalFile; // empty: no such original is known, and nothing can be said
    ImageComparison comparison;
    std::optional<ImageRegion> taken; // the region of the device's last upload, when the journal has one

    bool DifferentBase() const;
};

// `device` holds the device's identity as JournalDevice() gives it.
UploadBaseCheck CheckUploadBase(const CJournal& journal, const JournalEntry& device, int slot,
                                std::span<const std::uint8_t> image);

// The warning for a different base, naming the original's file.
std::string UploadBaseWarning(const UploadBaseCheck& check);

// The window's question before an upload into `slot` of `device`: true when the image comes from the device's
// original, when nothing is known of it, or when the user chooses to write it all the same (the default is
// not to).
bool AcceptUploadBase(const JournalEntry& device, int slot, std::span<const std::uint8_t> image);

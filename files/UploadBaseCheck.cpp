/*
 * Warns before an upload whose image does not appear to derive from the device's original.
 * CheckUploadBase finds the file of that original through the journal, confirms it by its hash and
 * compares it with the image; DifferentBase turns the outcome into yes or no, and AcceptUploadBase
 * asks the user only on yes. When no usable original is found, the check stays empty and the
 * upload goes ahead without a question.
 */
#include "files/UploadBaseCheck.h"

#include "base/MessageBoxes.h"
#include "base/MessageDisplay.h"
#include "base/Sha256Hex.h"
#include "base/StringTable.h"
#include "base/Utf8Path.h"
#include "settings/Journal.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr int OriginalSlot = 1;

bool SameDevice(const JournalEntry& entry, const JournalEntry& device) {
    return entry.hardware == device.hardware && entry.device == device.device &&
           entry.family == device.family;
}

// A file that cannot be opened gives an empty vector, which CheckUploadBase treats as no original.
std::vector<std::uint8_t> FileBytes(const std::string& file) {
    std::ifstream in(Utf8Path(file), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

bool UploadBaseCheck::DifferentBase() const {
    // An empty name means no comparison was made, so the other fields carry no finding.
    if (originalFile.empty())
        return false;
    return comparison.verdict == ImageVerdict::DifferentBase ||
           (taken && DiffersOutside(comparison, taken->offset, taken->length));
}

UploadBaseCheck CheckUploadBase(const CJournal& journal, const JournalEntry& device, int slot,
                                std::span<const std::uint8_t> image) {
    UploadBaseCheck check;
    if (slot == OriginalSlot)
        return check;
    // The last operation that decided what the original slot holds: a read or a write of it, or an erase.
    JournalEntry last;
    // An erase counts whatever its slot, while reads and writes count only for the original slot.
    // Entries with a nonzero result are passed over, so an older successful one can still be
    // found.
    const bool found = journal.FindNewest(
        [&device](const JournalEntry& entry) {
            if (entry.result != 0 || !SameDevice(entry, device))
                return false;
            if (entry.operation == JournalOperations::Erase)
                return true;
            return entry.slot == OriginalSlot && (entry.operation == JournalOperations::Download ||
                                                  entry.operation == JournalOperations::Upload);
        },
        last);
    // If slot 1 was read and the device erased afterwards, the erase is the newest match and the
    // earlier file no longer describes the device.
    if (!found || last.operation == JournalOperations::Erase || last.file.empty())
        return check;
    const std::vector<std::uint8_t> original = FileBytes(last.file);
    // A file changed or gone since says nothing of the device's original.
    if (original.empty() || Sha256Hex(original) != last.fileSha256)
        return check;
    // From here on the check counts as made; every earlier return leaves this name empty.
    check.originalFile = last.file;
    check.comparison = CompareImages(original, image);
    JournalEntry upload;
    if (journal.FindNewest(
            [&device](const JournalEntry& entry) {
                // The range tests come before the casts below, where a negative offset such as -1
                // would turn into a huge std::size_t.
                return entry.operation == JournalOperations::Upload && entry.slot != OriginalSlot &&
                       entry.regionOffset >= 0 && entry.regionLength > 0 && SameDevice(entry, device);
            },
            upload))
        check.taken = ImageRegion{static_cast<std::size_t>(upload.regionOffset),
                                  static_cast<std::size_t>(upload.regionLength)};
    return check;
}

std::string UploadBaseWarning(const UploadBaseCheck& check) {
    return LoadStr(IdUploadOtherBase) + "\n" + LoadStr(IdUploadOriginalFile) + "\n" + check.originalFile;
}

bool AcceptUploadBase(const JournalEntry& device, int slot, std::span<const std::uint8_t> image) {
    const UploadBaseCheck check = CheckUploadBase(ProgramJournal(), device, slot, image);
    // The question is put only when the bases differ, and any answer other than Yes refuses the
    // upload.
    return !check.DifferentBase() ||
           AskBeforeDestroyingByText(UploadBaseWarning(check) + "\n\n" + LoadStr(IdUploadAnyway),
                                     ButtonSet::YesNo) == MessageButton::Yes;
}

/*
 * Derives the state of the slot controls from which slots are filled and from two device numbers.
 * All controls start disabled, and each branch only switches on what applies.
 */
#include "slots/SlotControls.h"

#include "base/StringTable.h"

#include <algorithm>

namespace {
// Families whose original the device cannot read from the car itself.
constexpr int kFamilyOriginalFromPc = 3;
} // namespace

SlotControls InspectSlots(const std::array<bool, 4>& present, int mCode, int familyNumber) {
    SlotControls c;
    c.downloadChoice = present;
    c.downloadGroup = std::any_of(present.begin(), present.end(), [](bool p) { return p; });
    const bool anyModified = present[1] || present[2] || present[3];
    // With only the original present there is nothing to choose between; one modified image is
    // enough to leave the choice open.
    c.checkDownloadOriginal = present[0] && !anyModified;
    if (present[0]) {
        c.uploadModified = {true, true, true};
        // Looks at the last decimal digit: 1 and 21 match, 12 does not.
        c.browse = true;
    } else if (mCode % 10 == 1 || familyNumber == kFamilyOriginalFromPc) {
        c.notice = IdOriginalFromPc;
        c.uploadOriginal = true;
        c.browse = true;
    } else {
        c.notice = IdOriginalFromEcu;
    }
    // Shifted by one: entry 0 is slot code 2, so the original is not offered for deletion.
    c.deleteChoice = {present[1], present[2], present[3]};
    c.deleteGroup = anyModified;
    return c;
}

int OriginalStatusId(bool present) {
    return present ? IdSlotPresent : IdSlotAbsent;
}

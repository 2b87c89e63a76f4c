#pragma once

#include <array>

// What an inspection of the device's slots makes usable in the main window. Index 0 of the four-slot arrays
// is the original (slot code 1), indexes 1 to 3 the modified images (slot codes 2 to 4).
struct SlotControls {
    std::array<bool, 4> downloadChoice{}; // download radio buttons enabled
    bool downloadGroup = false;           // "Lettura" usable
    bool checkDownloadOriginal = false;   // only the original is there: it is chosen for the user
    bool uploadOriginal = false;          // the original may be written: its radio button shown and checked
    std::array<bool, 3> uploadModified{}; // upload radio buttons of the modified slots enabled
    bool browse = false;                  // "Sfoglia" usable
    int notice = 0;                       // id of the warning to show, 0 for none
    std::array<bool, 3> deleteChoice{};   // delete radio buttons enabled
    bool deleteGroup = false;             // "Cancella" usable
};

// Which controls an inspection enables. Modified images can only be written over an original; when the
// original is missing, the device's M code and family say whether the PC may supply it.
SlotControls InspectSlots(const std::array<bool, 4>& present, int mCode, int familyNumber);

// Text shown for the original slot: "Presente" or "Assente" (string ids 1100 and 1101).
int OriginalStatusId(bool present);

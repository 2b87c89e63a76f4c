#pragma once

#include <array>
#include <string>

class TCommandGroups;

namespace Ui {
class TMainForm;
}

// The main window's slot display: what the last inspection found in each slot, and the download, upload and
// delete choices that follow from it.
class TSlotView {
public:
    TSlotView(Ui::TMainForm& ui, TCommandGroups& groups);

    // Index 0 of `present` is the original, the descriptions are those of the modified slots; the device's M
    // code and family say whether the PC may supply a missing original.
    void Show(const std::array<bool, 4>& present, const std::array<std::string, 3>& descriptions, int mCode,
              int familyNumber);
    // The display as last shown, with slot code `slot` empty: what the window knows after the device erased
    // the slot and could not tell what it holds now.
    void ShowEmptied(int slot, int mCode, int familyNumber);
    // Whether slot code `slot` held an image at the last inspection.
    bool Present(int slot) const { return present[static_cast<std::size_t>(slot - 1)]; }

private:
    Ui::TMainForm& ui;
    TCommandGroups& groups;
    std::array<bool, 4> present{};
    std::array<std::string, 3> descriptions;
};

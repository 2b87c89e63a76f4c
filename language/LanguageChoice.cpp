/*
 * Finds out which languages can be offered, places their rows in the dialog and applies the
 * selected one. AvailableLanguageMask and PlaceLanguageRows share one form of mask, a bit per
 * language flag.
 */
#include "language/LanguageChoice.h"

#include "language/LanguageModule.h"

#include <algorithm>
#include <filesystem>

int AvailableLanguageMask() {
    int mask = 1; // Italian is built in
    for (LanguageFlag flag : kLanguageRows) {
        std::error_code error;
        // With an error code exists() does not throw; a failed check leaves the language out.
        if (flag != 1 && std::filesystem::exists(LanguageModulePath(LanguageCode(flag)), error))
            mask |= flag;
    }
    return mask;
}

LanguageRowPlacement PlaceLanguageRows(int availableMask) {
    LanguageRowPlacement placement;
    placement.height = 150;
    int top = 16;
    for (size_t row = 0; row < kLanguageRows.size(); ++row) {
        // Mask 3 puts the first two rows at 16 and 62, the others at -1, and gives a height of
        // 232.
        if (availableMask & kLanguageRows[row]) {
            placement.tops[row] = top;
            placement.height += 41;
            top += 46;
        } else {
            placement.tops[row] = -1;
        }
    }
    return placement;
}

LanguageFlag HighlightedLanguage(LanguageFlag stored) {
    // A stored 16 has no row in the dialog, so 1 is highlighted.
    return std::find(kLanguageRows.begin(), kLanguageRows.end(), stored) != kLanguageRows.end() ? stored : 1;
}

int ConfirmLanguage(LanguageFlag selected) {
    if (GetInterfaceLanguage() == selected)
        return mrCancel;
    if (SetInterfaceLanguage(selected) != 0)
        return mrAbort;
    return mrOk;
}

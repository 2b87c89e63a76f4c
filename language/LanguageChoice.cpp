#include "language/LanguageChoice.h"

#include "language/LanguageModule.h"

#include <filesystem>

namespace {

const char* CodeOfRow(LanguageFlag flag) {
    switch (flag) {
    case 2:
        return "ENU";
    case 4:
        return "PTB";
    case 32:
        return "CSY";
    case 64:
        return "ESN";
    case 128:
        return "DEU";
    case 8:
        return "FRA";
    default:
        return nullptr;
    }
}

} // namespace

int AvailableLanguageMask() {
    int mask = 1; // Italian is built in
    for (LanguageFlag flag : kLanguageRows) {
        const char* code = CodeOfRow(flag);
        std::error_code error;
        if (code && std::filesystem::exists(LanguageModulePath(code), error))
            mask |= flag;
    }
    return mask;
}

LanguageRowPlacement PlaceLanguageRows(int availableMask) {
    LanguageRowPlacement placement;
    placement.height = 150;
    int top = 16;
    for (size_t row = 0; row < kLanguageRows.size(); ++row) {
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
    return CodeOfRow(stored) ? stored : 1;
}

int ConfirmLanguage(LanguageFlag selected) {
    if (GetInterfaceLanguage() == selected)
        return mrCancel;
    if (SetInterfaceLanguage(selected) != 0)
        return mrAbort;
    return mrOk;
}

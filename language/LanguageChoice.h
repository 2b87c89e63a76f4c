#pragma once

#include "language/LanguageStore.h"

#include <array>

// What the language dialog decides: which rows it offers, where they go, which one it highlights and what
// confirming a row does.

// Italian, and every language whose module lies beside the program, as a mask of flags.
int AvailableLanguageMask();

// The dialog's height, frame included, and the top of each row in kLanguageRows order; -1 for a hidden row.
struct LanguageRowPlacement {
    int height = 0;
    std::array<int, kLanguageRows.size()> tops{};
};
LanguageRowPlacement PlaceLanguageRows(int availableMask);

// The row highlighted for the stored language: its own, or Italian for Italian, Hungarian and none.
LanguageFlag HighlightedLanguage(LanguageFlag stored);

// The dialog's modal results.
enum : int { mrOk = 1, mrCancel = 2, mrAbort = 3 };

// Confirms the selected language: Cancel when it is the stored one, Abort when storing it fails, else OK
// (stored; it shows from the next start).
int ConfirmLanguage(LanguageFlag selected);

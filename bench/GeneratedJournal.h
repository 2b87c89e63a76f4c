#pragma once

#include "tests/support/TempFolder.h"

#include <filesystem>

// A generated journal of a busy workshop's three years, in a temporary folder: `count` entries in the order
// they were written, each with the fields a download or an upload fills.
struct GeneratedJournal {
    CTempFolder temp;
    std::filesystem::path folder = temp.Path("journal");
    explicit GeneratedJournal(int count);
};

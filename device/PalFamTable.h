#pragma once

#include "settings/SystemTable.h"

#include <string>

// One ECU family that a device can be coded for.
struct CPalFamRow {
    int number;       // as the device reports it
    char kind;        // 'R' for a family offered to the R variant of the device, '0' for the others
    std::string name; // begins with the number in two digits and " - "
};

// The built-in table of ECU families.
class CPalFamTable : public CSystemTable<CPalFamRow> {
public:
    // Puts the families into the table, in display order.
    void LoadFamilies();

    // 0, or -1 with the output untouched when the row index is outside the table.
    int GetFamilyKind(int index, char& kind) const;
    int GetFamilyName(int index, std::string& name) const;
    // 0 and the name of the first row with that number; -1 with the output untouched when none has it.
    int FindFamilyName(int number, std::string& name) const;
};

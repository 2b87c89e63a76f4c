/*
 * Turns the family table into the texts offered for choice, and reads the family number back from
 * a chosen text.
 */
#include "firmware/FamilyChoice.h"

#include "device/PalFamTable.h"

std::vector<std::string> FamilyChoices(const CPalFamTable& table, char variant) {
    std::vector<std::string> choices;
    for (int i = 0; i < table.Count(); ++i) {
        char kind = 0;
        std::string name;
        table.GetFamilyKind(i, kind);
        table.GetFamilyName(i, name);
        if (variant != 'R' || kind == 'R')
            choices.push_back(name);
    }
    return choices;
}

int FamilyNumberOf(const std::string& choice) {
    int number = 0;
    // Stops once the number reaches 100000, so a long run of digits cannot overflow the int.
    for (std::size_t i = 0; i < choice.size() && choice[i] >= '0' && choice[i] <= '9' && number < 100000; ++i)
        number = number * 10 + (choice[i] - '0');
    return number;
}

#pragma once

#include <string>
#include <vector>

class CPalFamTable;

// The families offered for coding a device, in table order: for variant 'R' only the families of kind 'R'.
std::vector<std::string> FamilyChoices(const CPalFamTable& table, char variant);

// The family number that a choice names: the decimal number its text begins with, 0 when it begins with none.
int FamilyNumberOf(const std::string& choice);

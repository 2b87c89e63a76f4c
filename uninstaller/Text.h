#pragma once

#include <string_view>

// Compares ASCII letters without regard to case, as the script's names are compared.
bool EqualNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

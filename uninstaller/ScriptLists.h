#pragma once

#include <string>
#include <string_view>
#include <vector>

// ROOT\SUBKEY;VALUE. An empty value stands for the whole key.
struct RegistryEntry {
    std::string root; // one of the six root names, in upper case
    std::string subkey;
    std::string value;
};

// The well-formed entries of a registry list, in order; malformed ones are left out.
std::vector<RegistryEntry> ParseRegistryList(std::string_view list);

// The names of a shortcut list that are followed by ";".
std::vector<std::string> ShortcutNames(std::string_view list);

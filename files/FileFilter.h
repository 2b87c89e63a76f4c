#pragma once

#include <string>
#include <vector>

// One entry of a filter list: what the filter box shows and the masks it stands for ("*.ORI;*.BIN").
struct FileFilter {
    std::string Description;
    std::string Mask;
};

// Splits "description|masks|description|masks..." into its filters; a description without masks is dropped.
std::vector<FileFilter> ParseFilterList(const std::string& filterList);

// Whether a file named Name (no folder) passes Mask. Unless the mask is exactly "*.*", the upper-cased
// extension of the name must occur somewhere in the mask text; so ".OR" passes "*.ORI" and a name without an
// extension never passes.
bool MaskAccepts(const std::string& mask, const std::string& name);

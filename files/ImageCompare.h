#pragma once

#include <filesystem>
#include <string>
#include <vector>

class CJournal;

// What a file picked in the file dialog may be compared with: the file last read from each slot, as the
// journal knows it, then the other files of the folder shown.
struct CompareCandidate {
    std::string label;
    std::string path;
};

std::vector<CompareCandidate> CompareCandidates(const CJournal& journal, const std::filesystem::path& folder,
                                                const std::filesystem::path& picked);

// Compares two image files as `trvctl diff` does: the verdict and the regions (ComparisonText), or the
// message naming a file that cannot be read.
std::string CompareImageFiles(const std::filesystem::path& first, const std::filesystem::path& second);

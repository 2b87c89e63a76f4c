#pragma once

#include <optional>
#include <string>

// WININIT.INI with a deletion put first into its "[rename]" section: the lines before the first line that
// begins with "[rename]" (without regard to case) stay, the section heading is written anew, followed by
// "NUL=" and the path when one is given, then every later line. A file without the section gets it at its
// end.
std::string InsertWininitDeletion(const std::string& wininit, const std::optional<std::string>& shortPath);

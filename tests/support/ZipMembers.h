#pragma once

#include <map>
#include <string>
#include <string_view>

// The members of a zip archive of stored members, by name, as a reader finds them: through the central
// directory to each local header. Throws std::runtime_error naming what does not hold together (a signature,
// an offset, a size or a CRC-32 that disagree).
std::map<std::string, std::string> ZipMembers(std::string_view zip);

// Arbitrary file names and families given to the firmware name parser: a name it takes belongs to the family,
// ends in ".FMW" and carries a version read from its digits, whose first one begins the release text.
#include "firmware/FirmwareFiles.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int family = input.ConsumeIntegralInRange(-2, 1000);
    const std::string name = input.ConsumeRemainingBytesAsString();
    const auto parsed = ParseFirmwareName(name, family);
    if (!parsed)
        return 0;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "F%03d", family);
    std::string upper = name;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (family < 0 || upper.rfind(prefix, 0) != 0 || !upper.ends_with(".FMW") || parsed->version < 0 ||
        !std::isdigit(static_cast<unsigned char>(name[5])) || parsed->release.empty() ||
        parsed->release.size() > 4 || parsed->release[0] != name[5])
        __builtin_trap();
    return 0;
}

// Any text given to the hive parser is either refused with CSettingsError or read into keys and values that,
// written out and read again, are the same.
#include "settings/RegistryHive.h"
#include "settings/SettingsError.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string first;
    try {
        first = CHiveContent::Parse(text, "HKEY_LOCAL_MACHINE", "fuzz.reg").Format();
    } catch (const CSettingsError&) {
        return 0;
    }
    const std::string second = CHiveContent::Parse(first, "HKEY_LOCAL_MACHINE", "fuzz.reg").Format();
    if (second != first)
        __builtin_trap();
    return 0;
}

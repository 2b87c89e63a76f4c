/*
 * Composes the range message in one string and returns the error rather than throwing it, so the
 * throw stays with the caller.
 */
#include "settings/SettingsError.h"

#include "base/StringTable.h"

CSettingsError OutOfRangeError(const std::string& name, std::int32_t number, std::int32_t highest,
                               const std::filesystem::path& hive) {
    // A value Port holding 300 with highest 255 reads as the loaded text, then 'Port' (0-255): 300
    // and the hive's path in brackets.
    return CSettingsError(LoadStr(IdSettingsOutOfRange) + " '" + name + "' (0-" + std::to_string(highest) +
                          "): " + std::to_string(number) + " (" + hive.string() + ")");
}

/*
 * Loads and stores the number of months for which journal entries are kept, opening the registry
 * anew for each call.
 */
#include "settings/JournalSettings.h"

#include "settings/AppRegistry.h"
#include "settings/SettingsError.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char* Subkey = "Journal";
constexpr const char* Name = "KeepMonths";

} // namespace

int LoadJournalKeepMonths() {
    CAppRegistry registry;
    registry.EnsureInteger(Subkey, Name, 0);
    const std::int32_t months = registry.ReadInteger(Subkey, Name);
    // A bad number is reported, not adjusted, since an adjusted one would silently change how long
    // entries are kept.
    if (months < 0 || months > MaxJournalKeepMonths)
        throw OutOfRangeError(Name, months, MaxJournalKeepMonths, registry.File());
    return months;
}

void StoreJournalKeepMonths(int months) {
    CAppRegistry registry;
    registry.EnsureInteger(Subkey, Name, months);
    registry.WriteInteger(Subkey, Name, months);
}

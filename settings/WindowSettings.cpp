/*
 * Runs each settings object through defaults first and loading second, so that a value absent from
 * the hive already has its default when read.
 */
#include "settings/WindowSettings.h"

#include "settings/JournalSettings.h"

void LoadWindowSettings(CLastData& last, COptData& opt, CPlatformData& platform, int& journalKeepMonths) {
    CAppRegistry::CDefaults defaults;
    last.EnsureDefaults();
    last.Load();
    opt.EnsureDefaults();
    opt.Load();
    platform.EnsureDefaults();
    platform.Load();
    journalKeepMonths = LoadJournalKeepMonths();
    // Reached only when nothing above threw.
    defaults.Store();
}

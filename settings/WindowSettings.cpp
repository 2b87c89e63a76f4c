#include "settings/WindowSettings.h"

void LoadWindowSettings(CLastData& last, COptData& opt, CPlatformData& platform) {
    CAppRegistry::CDefaults defaults;
    last.EnsureDefaults();
    last.Load();
    opt.EnsureDefaults();
    opt.Load();
    platform.EnsureDefaults();
    platform.Load();
    defaults.Store();
}

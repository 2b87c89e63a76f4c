#pragma once

#include "settings/LastData.h"
#include "settings/OptData.h"
#include "settings/PlatformData.h"

// Reads the settings that the window needs before it appears, the journal's keeping among them. The defaults
// missing from the hive are written in one update, and only once every value was read: a hive that is
// reported stays as it was.
void LoadWindowSettings(CLastData& last, COptData& opt, CPlatformData& platform, int& journalKeepMonths);

/*
 * Adds the settings layout to a temporary folder whose root the delegated constructor has already
 * made.
 */
#include "tests/support/TempFolder.h"

#include "base/ProgramFolder.h"

CTempFolder::CTempFolder(SettingsLayout) : CTempFolder() {
    environment.Set("XDG_CONFIG_HOME", ConfigHome());
    environment.Set("XDG_DATA_HOME", DataHome());
    Folder(ProgramDir());
    SetProgramFolder(ProgramDir());
}

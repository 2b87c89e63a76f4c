/*
 * Selects the Windows texts for the help on ports and settings.
 */
#include "cli/PlatformHelp.h"

#include "base/StringTable.h"
#include "cli/CliTexts.h"

std::string PortOptionHelp() {
    return LoadStr(CliText::HelpPortWin32);
}

std::string EnvironmentHelp() {
    return LoadStr(CliText::HelpSettingsWin32);
}

/*
 * Selects the POSIX texts for the help on ports and environment.
 */
#include "cli/PlatformHelp.h"

#include "base/StringTable.h"
#include "cli/CliTexts.h"

std::string PortOptionHelp() {
    return LoadStr(CliText::HelpPortPosix);
}

std::string EnvironmentHelp() {
    return LoadStr(CliText::HelpEnvironmentPosix);
}

#pragma once

#include <string>

// The parts of trvctl's help that differ by platform: what a port is named by, and where the settings and the
// language come from. One source per platform.
std::string PortOptionHelp();
std::string EnvironmentHelp();

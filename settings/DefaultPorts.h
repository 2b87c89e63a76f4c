#pragma once

#include <map>
#include <string>

// The port map that applies while the "Ports" key names no port; one source per platform.
std::map<int, std::string> DefaultPortMap();

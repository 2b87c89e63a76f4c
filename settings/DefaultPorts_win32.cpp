#include "settings/DefaultPorts.h"

// COM n is the system's COMn; the device namespace reaches COM10 and above too.
std::map<int, std::string> DefaultPortMap() {
    std::map<int, std::string> ports;
    for (int port = 1; port <= 255; ++port)
        ports[port] = "\\\\.\\COM" + std::to_string(port);
    return ports;
}

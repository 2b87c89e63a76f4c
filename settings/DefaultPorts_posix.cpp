#include "settings/DefaultPorts.h"

// COM1-32 are the board's serial ports, COM33-64 USB serial adapters, COM65-96 USB modem-class adapters.
std::map<int, std::string> DefaultPortMap() {
    std::map<int, std::string> ports;
    const char* const families[] = {"/dev/ttyS", "/dev/ttyUSB", "/dev/ttyACM"};
    int port = 1;
    for (const char* family : families)
        for (int n = 0; n < 32; ++n)
            ports[port++] = family + std::to_string(n);
    return ports;
}

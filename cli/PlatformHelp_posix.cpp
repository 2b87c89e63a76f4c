#include "cli/PlatformHelp.h"

const char* PortOptionHelp() {
    return "  --port PORT   COMn (a port of the port map), a device path such as /dev/ttyUSB0, or usb;\n";
}

const char* EnvironmentHelp() {
    return "Environment:\n"
           "  XDG_CONFIG_HOME  the folder of TRV2004's settings (default ~/.config): the port map, the\n"
           "                   access code and the language class\n"
           "  LC_ALL, LC_MESSAGES, LANG  the language of the program's messages, as for TRV2004, until\n"
           "                             one is chosen in its window\n";
}

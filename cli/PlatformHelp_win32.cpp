#include "cli/PlatformHelp.h"

const char* PortOptionHelp() {
    return "  --port PORT   COMn (a port of the port map), a device name such as \\\\.\\COM7, or usb;\n";
}

const char* EnvironmentHelp() {
    return "Settings:\n"
           "  the registry key HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004 (or the same key under\n"
           "  HKEY_CURRENT_USER): the port map, the access code and the language class. The language of\n"
           "  the program's messages is the one chosen in TRV2004's window, else Windows' own.\n";
}

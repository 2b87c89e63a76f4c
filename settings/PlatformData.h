#pragma once

#include "settings/AppRegistry.h"
#include "settings/ValueExchange.h"

#include <cstdint>
#include <map>
#include <string>

// The installation's settings for this platform, in the subkeys "Ports", "Device" and "Maker".
class CPlatformData {
public:
    CPlatformData();

    void SetDefaults();
    void EnsureDefaults();
    void Load();

    // Port number -> device path. The values "COM1" ... "COM255" of "Ports" are the whole map when there is
    // any; otherwise the platform's default (DefaultPorts.h).
    std::map<int, std::string> PortMap;
    uint16_t AccessCode;
    // The class digit that selects the device's languages.
    int LanguageClass;
    std::string WebAddress;

private:
    void Exchange(TExchangePass pass);
    void LoadPortMap();

    CAppRegistry registry;
};

#pragma once

#include "settings/AppRegistry.h"
#include "settings/ValueExchange.h"

#include <cstdint>
#include <string>

// The options: folders in the subkey "Path", flags in the subkey "Flag".
class COptData {
public:
    COptData();

    void SetDefaults();
    void EnsureDefaults();
    void Load();
    void Save();

    std::string OriginalsPath;
    std::string ModifiedPath;
    std::string SingleMapsPath;
    int32_t ResetCounter;
    bool OpenFileAllFiles;
    // "Collegamento automatico": the window links by itself when a port of the map or an adapter appears.
    bool AutoLink;

private:
    void Exchange(TExchangePass pass);

    CAppRegistry registry;
};

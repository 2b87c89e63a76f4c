#pragma once

#include "settings/AppRegistry.h"
#include "settings/Rect.h"
#include "settings/ValueExchange.h"

#include <cstdint>

// The last-used state carried from one run to the next, in the subkey "LastData".
class CLastData {
public:
    CLastData();

    void SetDefaults();
    void EnsureDefaults();
    void Load();
    void Save();

    int32_t SelOriIdx;
    int32_t SelModIdx;
    int32_t SavModIdx;
    // A negative Top means centred.
    CRect OpenFileRect;
    bool OpenFileExtVisible;
    int32_t OpenFileListType;
    int32_t MapAbsVar;
    int32_t MapPercVar;
    int32_t G3DAbsVar;
    int32_t G3DPercVar;
    int32_t G2DAbsVar;
    int32_t G2DPercVar;
    int32_t G2DGraphDim;
    int32_t G2DZoomFactor;
    bool G2DInfoDriver;
    int32_t HexAbsVar;
    int32_t HexPercVar;

private:
    void Exchange(TExchangePass pass);

    CAppRegistry registry;
};

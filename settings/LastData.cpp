/*
 * Holds the last-used state in memory and carries it to and from one registry subkey. Ensure, load
 * and save all run through Exchange, which lists each value once, so the three passes use the same
 * names and types. The constructor assigns the defaults; stored values come in when Load is
 * called.
 */
#include "settings/LastData.h"

namespace {

const char* const kSubkey = "LastData";

// Edges and sizes wrap like the 32-bit numbers they are stored as.
int32_t Wrapped(int64_t number) {
    // The unsigned step reduces the number modulo 2^32: Bottom 2147483647 with Top -1 gives
    // 2147483648, which is kept as -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(number));
}

} // namespace

CLastData::CLastData() {
    SetDefaults();
}

void CLastData::SetDefaults() {
    SelOriIdx = 0;
    SelModIdx = 1;
    SavModIdx = 0;
    // With equal edges this is stored as Top -1, Left -1 and a size of 0 by 0.
    OpenFileRect = CRect{-1, -1, -1, -1};
    OpenFileExtVisible = true;
    OpenFileListType = 0;
    MapAbsVar = 16;
    MapPercVar = 1;
    G3DAbsVar = 16;
    G3DPercVar = 1;
    G2DAbsVar = 16;
    G2DPercVar = 1;
    G2DGraphDim = 256;
    G2DZoomFactor = 1;
    G2DInfoDriver = true;
    HexAbsVar = 16;
    HexPercVar = 1;
}

void CLastData::EnsureDefaults() {
    Exchange(TExchangePass::Ensure);
}
void CLastData::Load() {
    Exchange(TExchangePass::Load);
}
void CLastData::Save() {
    Exchange(TExchangePass::Save);
}

void CLastData::Exchange(TExchangePass pass) {
    CValueExchange values(registry, pass);
    values.Integer(kSubkey, "SelOriIdx", SelOriIdx);
    values.Integer(kSubkey, "SelModIdx", SelModIdx);
    values.Integer(kSubkey, "SavModIdx", SavModIdx);
    // The rectangle is stored as its place and its size.
    int32_t height = Wrapped(int64_t{OpenFileRect.Bottom} - OpenFileRect.Top);
    // Both sizes are taken before Top and Left are exchanged, because a load replaces those two.
    int32_t width = Wrapped(int64_t{OpenFileRect.Right} - OpenFileRect.Left);
    values.Integer(kSubkey, "OpenFileTop", OpenFileRect.Top);
    values.Integer(kSubkey, "OpenFileLeft", OpenFileRect.Left);
    values.Integer(kSubkey, "OpenFileHeight", height);
    values.Integer(kSubkey, "OpenFileWidth", width);
    // Must follow the four values above: Top 100 and height 300 give Bottom 400. The other passes
    // leave Bottom and Right alone.
    if (pass == TExchangePass::Load) {
        OpenFileRect.Bottom = Wrapped(int64_t{height} + OpenFileRect.Top);
        OpenFileRect.Right = Wrapped(int64_t{width} + OpenFileRect.Left);
    }
    values.Boolean(kSubkey, "OpenFileExtVisible", OpenFileExtVisible);
    values.Integer(kSubkey, "OpenFileListType", OpenFileListType);
    values.Integer(kSubkey, "MapAbsVar", MapAbsVar);
    values.Integer(kSubkey, "MapPercVar", MapPercVar);
    values.Integer(kSubkey, "G3DAbsVar", G3DAbsVar);
    values.Integer(kSubkey, "G3DPercVar", G3DPercVar);
    values.Integer(kSubkey, "G2DAbsVar", G2DAbsVar);
    values.Integer(kSubkey, "G2DPercVar", G2DPercVar);
    values.Integer(kSubkey, "G2DGraphDim", G2DGraphDim);
    values.Integer(kSubkey, "G2DZoomFactor", G2DZoomFactor);
    values.Boolean(kSubkey, "G2DInfoDriver", G2DInfoDriver);
    values.Integer(kSubkey, "HexAbsVar", HexAbsVar);
    values.Integer(kSubkey, "HexPercVar", HexPercVar);
}

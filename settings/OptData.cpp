/*
 * Keeps the user's options and passes them through one Exchange for ensuring, loading and saving,
 * so the three share the same subkeys and value names. A new object holds the defaults, with all
 * three folders set to the home folder, until Load is called.
 */
#include "settings/OptData.h"

#include "base/HomeFolder.h"

COptData::COptData() {
    SetDefaults();
}

void COptData::SetDefaults() {
    const std::string home = HomeFolder().string();
    OriginalsPath = home;
    ModifiedPath = home;
    SingleMapsPath = home;
    ResetCounter = 0;
    OpenFileAllFiles = true;
    AutoLink = true;
}

void COptData::EnsureDefaults() {
    Exchange(TExchangePass::Ensure);
}
void COptData::Load() {
    Exchange(TExchangePass::Load);
}
void COptData::Save() {
    Exchange(TExchangePass::Save);
}

void COptData::Exchange(TExchangePass pass) {
    CValueExchange values(registry, pass);
    // Stored values are found by these names; a renamed one would no longer be matched.
    values.String("Path", "Originali", OriginalsPath);
    values.String("Path", "Modificati", ModifiedPath);
    values.String("Path", "Mappe Singole", SingleMapsPath);
    values.Integer("Flag", "Reset Counter", ResetCounter);
    values.Boolean("Flag", "OpenFileAllFiles", OpenFileAllFiles);
    values.Boolean("Flag", "AutoLink", AutoLink);
}

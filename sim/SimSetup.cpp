/*
 * Turns the options into a ready device in one pass that stops at the first failure; no state file
 * is written before check() has accepted the state.
 */
#include "sim/SimSetup.h"

bool CSimSetup::prepare(const SimOptions& options, std::string& error) {
    if (!options.stateDir.empty() && !state.load(options.stateDir, error))
        return false;
    for (const auto& [key, value] : options.settings)
        if (!state.set(key, value, error))
            return false;
    // Waits for the --set keys, since imagesize and slots decide which images are made and how
    // long.
    if (state.isNew())
        state.fillDefaultImages();
    if (!state.check(error))
        return false;
    state.sizeImages();
    // device.txt is written out whole at every start, so that it always lists every key.
    if (state.isNew())
        state.markAllChanged();
    state.markChanged();
    if (!state.save(error))
        return false;
    for (const auto& text : options.faults)
        if (!faults.add(text, error))
            return false;
    return options.tracePath.empty() || trace.open(options.tracePath, error);
}

/*
 * Gives a fixed answer, so per-folder case settings are not consulted.
 */
#include "base/FileNameCase.h"

bool CaseSeparatesFileNames() {
    return false;
}

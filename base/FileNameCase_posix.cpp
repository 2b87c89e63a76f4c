/*
 * Gives a fixed answer and does not ask the file system concerned.
 */
#include "base/FileNameCase.h"

bool CaseSeparatesFileNames() {
    return true;
}

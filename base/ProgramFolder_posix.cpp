/*
 * Reads the link the kernel keeps to the running executable.
 */
#include "base/ProgramFolder.h"

std::filesystem::path ExecutablePath() {
    std::error_code ec;
    // The error_code overload returns an empty path on failure instead of throwing.
    return std::filesystem::read_symlink("/proc/self/exe", ec);
}

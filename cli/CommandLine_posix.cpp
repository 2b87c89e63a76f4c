/*
 * Copies the arguments after the program name unchanged; argc must be at least 1.
 */
#include "cli/CommandLine.h"

std::vector<std::string> CommandLineWords(int argc, char* argv[]) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

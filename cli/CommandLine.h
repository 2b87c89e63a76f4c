#pragma once

#include <string>
#include <vector>

// The program's arguments as UTF-8 words, after the program name, and the console set up for UTF-8 output;
// one source per platform.
std::vector<std::string> CommandLineWords(int argc, char* argv[]);

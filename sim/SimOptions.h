#pragma once

#include <string>
#include <utility>
#include <vector>

// The command line of trvsim.
struct SimOptions {
    std::string stateDir;
    std::string linkPath;
    std::string devicePath;
    int baud = 0;
    std::string tracePath;
    std::vector<std::string> faults;
    std::vector<std::pair<std::string, std::string>> settings; // --set KEY=VALUE, in order
    int idleExitSeconds = -1;
    bool help = false;
    bool version = false;

    // Reads argv; false with a message when an option is unknown or its value is not valid.
    bool parse(int argc, char** argv, std::string& error);
    static const char* helpText();
};

#pragma once

#include <optional>

// --help and --version of TRV2004, answered in the interface language before any window exists, so that they
// need no display. The exit status when the command line asks for one of them; every other option is Qt's.
std::optional<int> AnswerProgramOptions(int argc, char* argv[]);

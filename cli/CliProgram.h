#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// trvctl's work from its words (after the program name) to its exit status, with `in`, `out` and `err` as
// its standard streams.
int RunCliProgram(const std::vector<std::string>& words, std::istream& in, std::ostream& out,
                  std::ostream& err);

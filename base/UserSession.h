#pragma once

#include <string>

// Who runs the program and where, as the workshop journal records it; one source per platform.
// The account name of the user, and the computer's name; "?" when the system does not say.
std::string OperatorName();
std::string ComputerName();

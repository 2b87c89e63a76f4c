#pragma once

#include <string>

// Who runs the program and where, as the workshop journal records it; one source per platform.
// The account name of the user, and the computer's name; "?" when the system does not say.
std::string OperatorName();
std::string ComputerName();
// The system and its version, for a support request: "Debian GNU/Linux 12 (bookworm); Linux 6.1.0 x86_64".
std::string SystemDescription();

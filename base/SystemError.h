#pragma once

#include <string>

// The system's own text for an error number that a system call gave (errno here, GetLastError on Windows).
std::string SystemErrorText(int error);

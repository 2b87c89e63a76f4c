#pragma once

#include <string>
#include <system_error>

// Why a file or system call failed, as the user reads it: the common reasons (not found, no permission, disk
// full, ...) in the interface language, any other in the system's own words.
std::string ErrorReason(const std::error_code& error);

// The same for an error number that a system call gave (errno here, GetLastError on Windows).
std::string ErrorReason(int systemError);

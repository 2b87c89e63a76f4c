#pragma once

#include <filesystem>

// The folder of the running program, beside which TRV/, TABELLE/, FileDesc/ and the language modules lie.
std::filesystem::path ProgramFolder();

// The program file's full path: the running executable, or its name in the folder set below.
std::filesystem::path ProgramFile();

// Points ProgramFolder() at another folder, for tests and tools that bring their own installation.
void SetProgramFolder(const std::filesystem::path& folder);

// The running executable's full path as the system gives it; empty when it cannot tell.
std::filesystem::path ExecutablePath();

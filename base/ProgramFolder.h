#pragma once

#include <filesystem>

// The folder of the running program, beside which TRV/, TABELLE/, FileDesc/ and the language modules lie.
std::filesystem::path ProgramFolder();

// The program file's full path: the running executable, or its name in the folder set below.
std::filesystem::path ProgramFile();

// The running executable as the system names it; one source per platform.
std::filesystem::path ExecutableFile();

// Points ProgramFolder() at another folder, for tests and tools that bring their own installation.
void SetProgramFolder(const std::filesystem::path& folder);

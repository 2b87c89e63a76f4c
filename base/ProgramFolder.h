#pragma once

#include <filesystem>
#include <string>

// The folder of the running program, beside which TRV/, TABELLE/, FileDesc/ and the language modules lie.
std::filesystem::path ProgramFolder();

// The folder of what ships with the program (language modules, TRV/, the shipped TABELLE/ and FileDesc/):
// <prefix>/share/trv2004 for a program installed as a package in <prefix>/lib/trv2004, else the program
// folder.
std::filesystem::path ShippedFolder();

// The program file's full path: the running executable, or its name in the folder set below.
std::filesystem::path ProgramFile();

// Makes ProgramFile() the file `name` in the program folder: for a companion tool (trvctl) that shares the
// program's language modules and its stored language, which are keyed by the program file.
void SetProgramFileName(const std::string& name);

// Points ProgramFolder() at another folder, for tests and tools that bring their own installation.
void SetProgramFolder(const std::filesystem::path& folder);

// The running executable's full path as the system gives it; empty when it cannot tell.
std::filesystem::path ExecutablePath();

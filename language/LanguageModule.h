#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The language module of a code: the program file's path with the code as its extension (TRV2004.DEU).
std::filesystem::path LanguageModulePath(const std::string& code);

// The code of a language module: its extension without the dot.
std::string LanguageModuleCode(const std::filesystem::path& module);

// The language modules to try when the program starts, in order; the first that loads supplies every string
// and every form, and when none loads the program speaks Italian. First the override code stored under
// HKEY_CURRENT_USER "Software\Borland\Locales" for this program file (else the key's default value), then the
// locale's abbreviated language name, then its first two letters.
std::vector<std::filesystem::path> LanguageModuleCandidates();

#pragma once

#include <string>

// Makes trvctl speak the window's language: its modules beside the program and the choice stored for it, else
// the locale's; a locale that names no language (C, POSIX) speaks English. A build without Qt Core has no
// module loader and speaks Italian.
void UseWindowLanguage();

// A text of one of the window's forms (`form` its class, `italian` the text as the form has it) in that
// language.
std::string WindowText(const char* form, const char* italian);

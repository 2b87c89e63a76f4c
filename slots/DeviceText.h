#pragma once

#include <string>

// The text without its leading and trailing blanks.
std::string TrimBlanks(const std::string& text);

// Slot descriptions travel as single-byte Latin-1 characters; the program keeps UTF-8.
std::string Utf8FromLatin1(const std::string& bytes);
std::string Latin1FromUtf8(const std::string& text);

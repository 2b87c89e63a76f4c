#pragma once

#include <string>

// The text without its leading and trailing blanks.
std::string TrimBlanks(const std::string& text);

// Slot descriptions travel as single-byte Latin-1 characters; the program keeps UTF-8.
std::string Utf8FromLatin1(const std::string& bytes);
std::string Latin1FromUtf8(const std::string& text);

// True when the UTF-8 text converts to Latin-1 unchanged and holds no control character, so that the device
// shows what was typed.
bool IsPrintableLatin1(const std::string& text);

#pragma once

#include <functional>
#include <span>
#include <string>

// The program's own texts, in Italian, by id. Other interface languages replace them through the translator
// that the language module installs.

struct StringTableEntry {
    int id;
    const char* italian; // UTF-8
};

// Every entry, ordered by id.
std::span<const StringTableEntry> StringTableEntries();

// The Italian text of an id, or nullptr when the table has no such id.
const char* ItalianText(int id);

// The text of an id in the interface language; the empty text when the table has no such id.
std::string LoadStr(int id);

// Called by LoadStr for every id the table has; its result is the text shown. An empty function removes it.
using StringTranslator = std::function<std::string(int id, const std::string& italian)>;
void SetStringTranslator(StringTranslator translator);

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

// Texts that name a file the program could not use; the path and the system's reason follow.
constexpr int IdCannotReadFile = 1800;
constexpr int IdCannotCreateFile = 1801;
// The file dialog's type of a file of no known kind ("File .TXT"), and its count of entries ("5 files").
constexpr int IdFileOfExtension = 1802;
constexpr int IdFileCount = 1803;
// The workshop journal's texts.
constexpr int IdJournalKeptInMemory = 1900;
constexpr int IdJournalSetAside = 1901;
constexpr int IdJournalUnreadableLines = 1902;
// The names of the operations, in the order of JournalOperations, and the journal's columns.
constexpr int IdJournalOperationFirst = 1910;
constexpr int IdJournalColumnFirst = 1920;
constexpr int IdJournalYes = 1950;
// The verdicts of a comparison of two images, in the order of ImageVerdict.
constexpr int IdImageVerdictFirst = 1960;

// Every entry, ordered by id.
std::span<const StringTableEntry> StringTableEntries();

// The Italian text of an id, or nullptr when the table has no such id.
const char* ItalianText(int id);

// The text of an id in the interface language; the empty text when the table has no such id.
std::string LoadStr(int id);

// Called by LoadStr for every id the table has; its result is the text shown. An empty function removes it.
using StringTranslator = std::function<std::string(int id, const std::string& italian)>;
void SetStringTranslator(StringTranslator translator);

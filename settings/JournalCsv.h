#pragma once

#include "settings/JournalEntry.h"

#include <string>
#include <vector>

// The entries as CSV with a header line in the interface language and times in local time. Where the
// decimal separator is a comma, spreadsheets split on ';' and need a byte-order mark to read UTF-8; elsewhere
// ',' and no mark. Fields are quoted where they must be; lines end with CR LF as RFC 4180 asks.
// The fields of an entry as the columns of the CSV show them (local time, names of operations).
std::vector<std::string> JournalFields(const JournalEntry& entry);

std::string JournalCsv(const std::vector<JournalEntry>& entries, bool commaDecimal);

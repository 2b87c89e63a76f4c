#pragma once

#include "settings/JournalEntry.h"

#include <string>
#include <vector>

// What a reader of the journal asks for. Empty members ask for nothing.
struct JournalFilter {
    std::string since;  // UTC, as JournalEntry::start: entries that began at or after it
    std::string until;  // UTC: entries that began before it
    std::string search; // a text found, case aside, in file, descriptions, family, device or vehicle fields
    std::string sha256; // a hash (or its beginning) of the file or of the device's bytes
    std::vector<std::string> operations;
    enum class Outcome { Any, Succeeded, Failed } outcome = Outcome::Any;
};

// A date of the command line or of the window as a UTC start time: "2026-12-01" (the local day's beginning,
// or with `dayEnd` the next day's), or a whole UTC time as the journal writes it. False when it is neither.
bool JournalTimeOfDate(const std::string& date, bool dayEnd, std::string& utc);

// The UTC start of this local time `months` months ago, as JournalEntry::start writes it.
std::string JournalMonthsAgo(int months);

// The question before the entries that began before `start` (UTC) are removed, `count` of them; and what is
// said after.
std::string JournalDeleteQuestion(const std::string& start, std::size_t count);
std::string JournalDeletedText(std::size_t count);

// The entry's start in local time: "2026-12-18 06:28:10".
std::string JournalLocalTime(const std::string& start);

// The operation's name in the interface language; the stored name for one the program does not know.
std::string JournalOperationText(const std::string& operation);

// The slot's name as the main window gives it ("Modificato #1" for slot code 2); empty for none.
std::string JournalSlotText(int slot);

// Every operation name, in the order the program shows them.
const std::vector<std::string>& JournalOperationNames();

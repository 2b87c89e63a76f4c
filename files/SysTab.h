#pragma once

#include <optional>
#include <string>

// The system table store: the INI file "SysTab.INI" in a folder beside the program, in which the short
// description of each saved file is kept under a section chosen by the file's extension. One store per
// process; every call reads or writes the file itself.

// Opens the store in the data folder `folderName` ("\TABELLE"): beside the program, or the user's own when
// the program folder is read-only, which starts as a copy of the shipped table. Creates the folder when it
// can. The result tells whether the file existed before.
bool OpenSystemTables(const std::string& folderName);

// False, with nothing written, for an empty section or key or when the store is not open; false for an empty
// value or a key that cannot stand in the file (CProfileFile::CanBeKey: a name with "=", a line break, or a
// leading ";" or "["), reported when `report` is set. A write that the system refuses throws CSettingsError.
bool WriteTableValue(const std::string& section, const std::string& key, const std::string& value,
                     bool report);

// False for an empty section or key, or when the file could not be changed (not reported). A key that cannot
// stand in the file is not there: true, nothing changed.
bool DeleteTableValue(const std::string& section, const std::string& key);

// The value kept under the key in the section; nullopt when there is none.
std::optional<std::string> ReadTableValue(const std::string& section, const std::string& key);

// The two-letter section of a path's upper-cased extension; "CA" for any other extension and none.
std::string TableSectionFor(const std::string& path);

// Files the description under the path's name and extension in its section; an empty description removes
// it. 0 for success, 1 for failure.
int StoreShortDescription(const std::string& path, const std::string& description);

// An error box "<operation> table: error on <section>[/<key>]" with an OK button; `reason`, when given,
// follows after ": ".
void ReportTableError(const std::string& operation, const std::string& section, const std::string& key,
                      const std::string& reason = {});

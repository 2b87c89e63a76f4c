#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// The file dialog's operations on the entries of the folder it shows. Names are resolved against Folder,
// never against the process's current folder. Errors are the system's, for ShowSystemError.

// Removes the entry Name: a file, or a folder when it is empty.
std::error_code DeleteEntry(const std::filesystem::path& folder, const std::string& name);

// Gives the entry OldName the name NewName. A new name with a folder separator is refused rather than
// moving the entry elsewhere, and an entry that already has the new name is never replaced.
std::error_code RenameEntry(const std::filesystem::path& folder, const std::string& oldName,
                            const std::string& newName);

// Creates the folder Text, a relative text counting from Folder. A folder that exists already is an error.
std::error_code CreateNewFolder(const std::filesystem::path& folder, const std::string& text);

// The name under which a copy of a file named Name lands in Folder: Name itself when free, otherwise
// "Copy of Name", then "Copy [2] of Name", "Copy [3] of Name" and so on.
std::string PasteTargetName(const std::filesystem::path& folder, const std::string& name);

// Copies the file Source into Folder under PasteTargetName. Returns the message for the user, empty on
// success; no target file is left behind on failure.
std::string PasteFile(const std::filesystem::path& source, const std::filesystem::path& folder);

// Reads the whole file. Returns the message for the user naming it, empty on success.
std::string ReadWholeFile(const std::filesystem::path& path, std::string& data);

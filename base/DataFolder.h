#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The folders of the user's own data (TABELLE, FileDesc). They lie beside the program when its folder is
// writable, as in a portable installation; otherwise under the user's data folder, so that an installation
// owned by root serves every user of the machine. Files shipped in the program folder are read where the user
// has none of their own.

// The folder in which the program keeps its data folder `name`; a folder of the user's data is created.
std::filesystem::path DataFolder(const std::string& name);

// The file `file` of data folder `name` to read: the user's where there is one, else the shipped one.
std::filesystem::path DataFileToRead(const std::string& name, const std::string& file);

// $XDG_DATA_HOME/BRUMANTIS/TRV2004, XDG_DATA_HOME defaulting to ~/.local/share.
std::filesystem::path UserDataFolder();

// Whether the program folder can take the data: the caller's own folder, writable, and not one of the
// system's (an installation under /usr takes none, whoever runs it). Asked of the system unless set here: for
// tests that run as root, to whom every folder is writable.
bool ProgramFolderWritable();
void SetProgramFolderWritable(std::optional<bool> writable);

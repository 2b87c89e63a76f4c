#pragma once

#include <filesystem>
#include <string>

// Extended descriptions: one text file per file name in the folder DescFolder (the data folder "FileDesc"),
// its lines ended by carriage return and line feed. Only the name part of FileName keys it, so a typed name
// with folders or ".." never reaches outside DescFolder; a name without such a part has no description.

// The description file of FileName, or an empty path when FileName has no usable name part.
std::filesystem::path ExtDescFile(const std::filesystem::path& descFolder, const std::string& fileName);

// The lines of the description, joined by "\n"; empty when there is none.
std::string LoadExtDescription(const std::filesystem::path& descFolder, const std::string& fileName);

// Writes the lines of Text (separated by "\n") as the description, or deletes the description when Text has
// no line. The folder is not created. Returns the message for the user, empty on success.
std::string SaveExtDescription(const std::filesystem::path& descFolder, const std::string& fileName,
                               const std::string& text);

// The data folder "FileDesc", in which descriptions are saved.
std::filesystem::path ExtDescFolder();

// The description of FileName from ExtDescFolder(), else from the one shipped beside the program.
std::string LoadExtDescription(const std::string& fileName);

#pragma once

#include <filesystem>
#include <string>

// An INI file with the semantics of the system's profile functions: section and key names match without
// regard to case, each value is one line, and every line that a change does not touch stays as it was. Each
// call reads the file itself; a change rewrites it in one step under its lock.
class CProfileFile {
public:
    explicit CProfileFile(std::filesystem::path file) : file(std::move(file)) {}

    const std::filesystem::path& File() const { return file; }

    // Creates the file, the section and the key as needed. Line breaks in the value become blanks. Throws
    // CSettingsError "Unable to write to <file>..." when the file cannot be rewritten, and names the file
    // and line when a section line has no closing bracket.
    void WriteValue(const std::string& section, const std::string& key, const std::string& value);
    // Removes the key from the section; nothing happens when it is not there. Throws like WriteValue.
    void DeleteValue(const std::string& section, const std::string& key);

private:
    std::filesystem::path file;
};

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// An INI file with the semantics of the system's profile functions: section and key names match without
// regard to case, each value is one line, and every line that a change does not touch stays as it was. A line
// that is neither a section, a key nor a comment (a "[" without its "]", written by hand) is kept and
// otherwise ignored, so no such line stops the file from being used. Each call reads the file itself; a
// change rewrites it in one step under its lock.
class CProfileFile {
public:
    explicit CProfileFile(std::filesystem::path file) : file(std::move(file)) {}

    const std::filesystem::path& File() const { return file; }

    // Whether `key` reads back as itself from a key line: not empty, no "=" and no control character, not
    // beginning with ";" (a comment) or "[" (a section), no blank at either end (blanks around a key are not
    // part of it).
    static bool CanBeKey(std::string_view key);

    // The value of the key in the section, without the blanks around it; nullopt when there is none or no
    // file. Throws CSettingsError when the file cannot be read.
    std::optional<std::string> ReadValue(const std::string& section, const std::string& key) const;

    // The key as the file spells it, which may differ from `key` in case; nullopt when the section holds no
    // such key. Throws like ReadValue.
    std::optional<std::string> KeySpelling(const std::string& section, const std::string& key) const;

    // Creates the file, the section and the key as needed; the key must pass CanBeKey. Line breaks in the
    // value become blanks. Throws CSettingsError "Unable to write to <file>..." when the file cannot be
    // rewritten.
    void WriteValue(const std::string& section, const std::string& key, const std::string& value);
    // Removes the key from the section; nothing happens when it is not there. Throws like WriteValue.
    void DeleteValue(const std::string& section, const std::string& key);

private:
    // The whole line of the key in the section.
    std::optional<std::string> KeyLine(const std::string& section, const std::string& key) const;

    std::filesystem::path file;
};

/*
 * Reads and edits an INI file as a list of lines. Each call parses the text afresh, finds the
 * section, then looks for the key between that section line and the next one. Reads take a copy of
 * the key's line and split it at the "="; changes alter the list under a file lock and write the
 * whole text back. Where a section or key occurs twice, the first one counts.
 */
#include "settings/ProfileFile.h"

#include "settings/SettingsError.h"
#include "settings/TextFile.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// The sizes are compared first, since std::equal is given no end for b. Case is folded byte by
// byte.
bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// Removes blanks and tabs only. The result points into the text passed in, which must outlive it.
std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The file as lines without their ends, and the line end it uses.
class CProfileLines {
public:
    // The first line alone decides the line end. A line break at the very end adds no empty line,
    // so "a\r\nb" and "a\r\nb\r\n" both give the lines "a" and "b".
    explicit CProfileLines(const std::string& text) {
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
                if (lines.empty())
                    lineEnd = "\r\n";
            }
            lines.push_back(line);
            start = end + 1;
        }
    }

    // Puts the chosen end after each line, including a last line that had none.
    std::string Text() const {
        std::string text;
        for (const std::string& line : lines)
            text += line + lineEnd;
        return text;
    }

    // The section name of a section line: "[" first, up to the first "]".
    static std::optional<std::string_view> SectionOf(std::string_view line) {
        line = Trim(line);
        const size_t close = line.find(']');
        if (line.empty() || line.front() != '[' || close == std::string_view::npos)
            return std::nullopt;
        // For "[Path]" the "]" is at 5, so 4 characters are taken from position 1. Text after the
        // "]" is ignored.
        return Trim(line.substr(1, close - 1));
    }

    // The line after the section line, or nullopt.
    std::optional<size_t> FindSection(const std::string& section) const {
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto name = SectionOf(lines[i]);
            if (name && SameText(*name, section))
                return i + 1;
        }
        return std::nullopt;
    }

    // Returns the index of the next section line, or the number of lines when the section is the
    // last; keys lie in the range from begin up to that index.
    size_t SectionEnd(size_t begin) const {
        while (begin < lines.size() && !SectionOf(lines[begin]))
            ++begin;
        return begin;
    }

    // A comment line is passed over even if it holds an "=", so a commented-out key is not found.
    std::optional<size_t> FindKey(size_t begin, size_t end, const std::string& key) const {
        for (size_t i = begin; i < end; ++i) {
            const std::string_view line = Trim(lines[i]);
            const size_t equals = line.find('=');
            if (!line.empty() && line.front() != ';' && equals != std::string_view::npos &&
                SameText(Trim(line.substr(0, equals)), key))
                return i;
        }
        return std::nullopt;
    }

    std::vector<std::string> lines;
    std::string lineEnd = "\n";
};

CProfileLines ReadLines(const std::filesystem::path& file) {
    // No text counts as an empty profile, which lets WriteValue start a file from nothing.
    return CProfileLines(ReadTextFile(file).value_or(""));
}

} // namespace

// The casts to unsigned char matter where char is signed: bytes of 0x80 and above would otherwise
// be negative and be taken for control characters.
bool CProfileFile::CanBeKey(std::string_view key) {
    return !key.empty() && key.front() != ';' && key.front() != '[' && Trim(key).size() == key.size() &&
           std::none_of(key.begin(), key.end(),
                        [](char c) { return c == '=' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

std::optional<std::string> CProfileFile::ReadValue(const std::string& section, const std::string& key) const {
    const auto text = KeyLine(section, key);
    if (!text)
        return std::nullopt;
    // FindKey accepts only lines with an "=", so the search succeeds. The first one splits the
    // line: "a = b=c" gives "b=c".
    return std::string(Trim(std::string_view(*text).substr(text->find('=') + 1)));
}

std::optional<std::string> CProfileFile::KeySpelling(const std::string& section,
                                                     const std::string& key) const {
    const auto text = KeyLine(section, key);
    if (!text)
        return std::nullopt;
    return std::string(Trim(std::string_view(*text).substr(0, text->find('='))));
}

std::optional<std::string> CProfileFile::KeyLine(const std::string& section, const std::string& key) const {
    const CProfileLines profile = ReadLines(file);
    const auto begin = profile.FindSection(section);
    if (!begin)
        return std::nullopt;
    const auto line = profile.FindKey(*begin, profile.SectionEnd(*begin), key);
    if (!line)
        return std::nullopt;
    return profile.lines[*line];
}

void CProfileFile::WriteValue(const std::string& section, const std::string& key, const std::string& value) {
    std::string oneLine = value;
    // A break left in the value would start a new line that could read as a key or a section. Each
    // character is replaced by itself, so "\r\n" becomes two blanks.
    std::replace_if(
        oneLine.begin(), oneLine.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const std::string keyLine = key + "=" + oneLine;
    // Checked before the lock is taken, so a refused key leaves the file untouched.
    if (!CanBeKey(key))
        throw CSettingsError("Unable to write to " + file.string() + ": \"" + key + "\" cannot be a key");

    // Held from the read to the replacement, so that no other holder of this lock can change the
    // file in between and have its change overwritten.
    CFileLock lock(file);
    CProfileLines profile = ReadLines(file);
    auto& lines = profile.lines;
    if (const auto begin = profile.FindSection(section)) {
        const size_t end = profile.SectionEnd(*begin);
        if (const auto line = profile.FindKey(*begin, end, key)) {
            // The whole line is replaced, so the key takes the caller's spelling and blanks around
            // the "=" go.
            lines[*line] = keyLine;
        } else {
            // After the section's last line that is not blank.
            size_t at = end;
            while (at > *begin && Trim(lines[at - 1]).empty())
                --at;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), keyLine);
        }
    } else {
        lines.push_back("[" + section + "]");
        lines.push_back(keyLine);
    }
    ReplaceTextFile(file, profile.Text());
}

void CProfileFile::DeleteValue(const std::string& section, const std::string& key) {
    // Covers reading and rewriting, as in WriteValue. Without a matching section or key the file
    // is not rewritten.
    CFileLock lock(file);
    CProfileLines profile = ReadLines(file);
    const auto begin = profile.FindSection(section);
    if (!begin)
        return;
    const auto line = profile.FindKey(*begin, profile.SectionEnd(*begin), key);
    if (!line)
        return;
    // Removes this one line; a later duplicate of the key in the section would then be the one
    // found.
    profile.lines.erase(profile.lines.begin() + static_cast<std::ptrdiff_t>(*line));
    ReplaceTextFile(file, profile.Text());
}

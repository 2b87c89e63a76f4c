/*
 * Loads and saves description texts, one file per bare file name. ExtDescFile turns a name into
 * the path, and loading and saving both stop when that path is empty. Loading strips the line
 * ends, joins the lines and converts the result as a whole when it is not valid UTF-8. Saving
 * writes the bytes as given, with fresh line ends, through WriteThroughTemp.
 */
#include "files/ExtDescription.h"

#include <fstream>
#include <sstream>

#include "base/DataFolder.h"
#include "base/StringTable.h"
#include "settings/DurableFile.h"

namespace fs = std::filesystem;

namespace {

bool IsUtf8(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The high bits of the lead byte tell the length of the sequence. 0 marks a byte that
        // cannot start one, such as a continuation byte from 0x80 to 0xBF.
        const int length = lead < 0x80             ? 1
                           : (lead & 0xE0) == 0xC0 ? 2
                           : (lead & 0xF0) == 0xE0 ? 3
                           : (lead & 0xF8) == 0xF0 ? 4
                                                   : 0;
        if (length == 0 || i + length > bytes.size())
            return false;
        // The mask keeps the payload bits of the lead byte: 0x1F for length 2, 0x0F for 3, 0x07
        // for 4. C3 A9 thus starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length: a code below its entry was written longer than needed, as C0 80 is
        // for 0, and is not valid UTF-8. Neither are surrogates or codes above 0x10FFFF.
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Handles codes up to 0xFFFF, which covers every byte value and every entry of Cp1252High. 0x20AC
// takes the last branch and gives E2 82 AC.
void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += char(code);
    } else if (code < 0x800) {
        text += char(0xC0 | (code >> 6));
        text += char(0x80 | (code & 0x3F));
    } else {
        text += char(0xE0 | (code >> 12));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    }
}

// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves undefined keep their C1 code.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Descriptions written by the Windows program are in its ANSI code page; ours are UTF-8.
std::string Utf8OfDescription(const std::string& bytes) {
    // The text is judged as a whole, so one invalid sequence converts all of it. A lone 0xE9 at
    // the end announces three bytes, fails the check and comes out as C3 A9.
    if (IsUtf8(bytes))
        return bytes;
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(text, byte >= 0x80 && byte < 0xA0 ? Cp1252High[byte - 0x80] : byte);
    }
    return text;
}

} // namespace

fs::path ExtDescFile(const fs::path& descFolder, const std::string& fileName) {
    const auto separator = fileName.find_last_of("/\\");
    const std::string name = separator == std::string::npos ? fileName : fileName.substr(separator + 1);
    // Joined to the folder, these names would mean the folder itself or its parent. A path that
    // ends in a separator has an empty name and lands here too.
    if (name.empty() || name == "." || name == "..")
        return {};
    return descFolder / name;
}

std::string LoadExtDescription(const fs::path& descFolder, const std::string& fileName) {
    const fs::path file = ExtDescFile(descFolder, fileName);
    std::ifstream in(file, std::ios::binary);
    if (file.empty() || !in)
        return {};
    std::string text;
    std::string line;
    for (bool first = true; std::getline(in, line); first = false) {
        // The stream is binary, so getline leaves the carriage return on the line. Files with bare
        // line feeds load just as well.
        if (line.ends_with('\r'))
            line.pop_back();
        text += (first ? "" : "\n") + line;
    }
    return Utf8OfDescription(text);
}

std::string SaveExtDescription(const fs::path& descFolder, const std::string& fileName,
                               const std::string& text) {
    const fs::path file = ExtDescFile(descFolder, fileName);
    if (file.empty())
        return LoadStr(IdCannotCreateFile) + " \"" + (descFolder / fileName).string() + "\"";
    // Removing a description that does not exist is no failure, so the error code is not looked
    // at.
    if (text.empty()) {
        std::error_code ignored;
        fs::remove(file, ignored);
        return {};
    }
    // A final "\n" adds no empty line: "a" and "a\n" are both written as "a" with one line end.
    std::istringstream lines(text);
    std::string data;
    for (std::string line; std::getline(lines, line);)
        data += line + "\r\n";
    return WriteThroughTemp(file, data, true);
}

fs::path ExtDescFolder() {
    return DataFolder("FileDesc");
}

std::string LoadExtDescription(const std::string& fileName) {
    const fs::path name = ExtDescFile({}, fileName);
    if (name.empty())
        return {};
    // DataFileToRead settles which folder holds the file; only that folder is passed on, because
    // the other overload appends the name again.
    return LoadExtDescription(DataFileToRead("FileDesc", name.string()).parent_path(), fileName);
}

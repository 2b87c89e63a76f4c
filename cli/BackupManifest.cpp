/*
 * Turns a backup's entries into the manifest and checksum texts, and reads a checksum text back
 * into pairs of hash and file name. Text and Sums walk the same entries in the same order, so both
 * list the same files. The free functions supply the date and the file names that go into a
 * manifest.
 */
#include "cli/BackupManifest.h"

#include "base/CalendarTime.h"

#include <ctime>

std::string BackupManifest::Text() const {
    std::string text = "# TRV2004 backup\n"
                       "date         " +
                       date +
                       "\n"
                       "port         " +
                       port +
                       "\n"
                       "hardware     " +
                       hardware +
                       "\n"
                       "firmware     " +
                       firmware +
                       "\n"
                       "family       " +
                       family +
                       "\n"
                       "description  " +
                       description +
                       "\n"
                       "\n"
                       "# slot  file  size  sha256  description\n";
    // Two blanks part the columns. The description comes last because it may hold blanks itself,
    // and is left out with its separator when empty.
    for (const Slot& slot : entries)
        text += slot.slot + "  " + slot.file + "  " + std::to_string(slot.size) + "  " + slot.sha256 +
                (slot.description.empty() ? "" : "  " + slot.description) + "\n";
    return text;
}

std::string BackupManifest::Sums() const {
    std::string text;
    for (const Slot& slot : entries)
        text += slot.sha256 + "  " + slot.file + "\n";
    return text;
}

bool ParseSha256Sums(const std::string& text, std::vector<std::pair<std::string, std::string>>& sums) {
    sums.clear();
    std::size_t start = 0;
    // The last line may lack its newline; start then ends one past the text and the loop stops. A
    // blank line fails the parse.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // More than 66 characters means 64 digits, two separators and at least one character of
        // name. The first character that is no lowercase hex digit must be at index 64, so a
        // shorter hash or one with capitals fails.
        const bool hex = line.size() > 66 && line.find_first_not_of("0123456789abcdef") == 64;
        if (!hex || line[64] != ' ' || (line[65] != ' ' && line[65] != '*'))
            return false;
        const std::string name = line.substr(66);
        if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
            return false;
        sums.emplace_back(line.substr(0, 64), name);
    }
    return !sums.empty();
}

std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    const std::tm utc = UtcTime(now);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string BackupFileName(const std::string& slot) {
    return slot + (slot == "ori" ? ".ori" : ".mod");
}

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
    for (const Slot& slot : entries)
        text += slot.slot + "  " + slot.file + "  " + std::to_string(slot.size) + "  " + slot.sha256 +
                (slot.description.empty() ? "" : "  " + slot.description) + "\n";
    return text;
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

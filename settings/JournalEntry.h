#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One operation on a device as the workshop journal keeps it. Texts are UTF-8; an empty text or a negative
// number is "not known". The access code, the seed and the key are never among them.
struct JournalEntry {
    std::string start; // UTC, "2026-12-18T05:28:10.123Z"
    std::int64_t durationMs = 0;
    std::string operation; // one of the JournalOperations below
    std::string operatorName;
    std::string computer;
    std::string program; // "TRV2004 1.0.0.0" or "trvctl 1.0.0.0"
    std::string port;
    std::string hardware;
    std::string firmware;
    std::string family;
    std::string device; // the device's own description
    int slot = 0;       // slot code 1 to 4, 0 for none
    std::string file;
    std::int64_t fileSize = -1;
    std::string fileSha256;
    std::string dataSha256; // of the bytes read back from the device or sent to it
    std::string text;       // the description typed for the slot
    int result = 0;
    std::string message;
    bool cancelled = false;
    // The part of the file that the device took in an upload: where "the same car" is judged.
    std::int64_t regionOffset = -1;
    std::int64_t regionLength = -1;
    // Vehicle fields the user may fill in at a download or an upload.
    std::string plate;
    std::string vin;
    std::string km;
    std::string customer;
};

// The vehicle fields of an entry, as the user gives them for the car on the bench.
struct JournalVehicle {
    std::string plate;
    std::string vin;
    std::string km;
    std::string customer;
};

// The names of the operations as the journal stores them.
namespace JournalOperations {
constexpr const char* Link = "link";
constexpr const char* Inspection = "inspection";
constexpr const char* Download = "download";
constexpr const char* Upload = "upload";
constexpr const char* Delete = "delete";
constexpr const char* Erase = "erase";
constexpr const char* Language = "language";
constexpr const char* Coding = "coding";
constexpr const char* Firmware = "firmware";
} // namespace JournalOperations

// The entry as one line of JSON, without the line end. Fields that are not known are left out.
std::string JournalLine(const JournalEntry& entry);

// Reads a line written by JournalLine; false when it is not a JSON object with a start time and an operation.
bool ParseJournalLine(std::string_view line, JournalEntry& entry);

// The time now in UTC as JournalEntry::start writes it.
std::string JournalTimeNow();

// Appends the lower-case text that a search looks through: file, descriptions, family, device and vehicle
// fields.
void AppendJournalSearchText(const JournalEntry& entry, std::string& text);

// `text` with its ASCII letters in lower case.
std::string AsciiLower(std::string_view text);

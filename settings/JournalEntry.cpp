#include "settings/JournalEntry.h"

#include "base/CalendarTime.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

using Json = nlohmann::json;

namespace {

void PutText(Json& object, const char* key, const std::string& value) {
    if (!value.empty())
        object[key] = value;
}

void GetText(const Json& object, const char* key, std::string& value) {
    if (const auto it = object.find(key); it != object.end() && it->is_string())
        value = it->get<std::string>();
}

template <typename Number> void GetNumber(const Json& object, const char* key, Number& value) {
    if (const auto it = object.find(key); it != object.end() && it->is_number_integer())
        value = it->get<Number>();
}

} // namespace

std::string JournalLine(const JournalEntry& entry) {
    Json object = Json::object();
    object["start"] = entry.start;
    object["ms"] = entry.durationMs;
    object["op"] = entry.operation;
    PutText(object, "user", entry.operatorName);
    PutText(object, "computer", entry.computer);
    PutText(object, "program", entry.program);
    PutText(object, "port", entry.port);
    PutText(object, "hardware", entry.hardware);
    PutText(object, "firmware", entry.firmware);
    PutText(object, "family", entry.family);
    PutText(object, "device", entry.device);
    if (entry.slot != 0)
        object["slot"] = entry.slot;
    PutText(object, "file", entry.file);
    if (entry.fileSize >= 0)
        object["fileSize"] = entry.fileSize;
    PutText(object, "fileSha256", entry.fileSha256);
    PutText(object, "dataSha256", entry.dataSha256);
    PutText(object, "text", entry.text);
    object["result"] = entry.result;
    PutText(object, "message", entry.message);
    if (entry.cancelled)
        object["cancelled"] = true;
    PutText(object, "plate", entry.plate);
    PutText(object, "vin", entry.vin);
    PutText(object, "km", entry.km);
    PutText(object, "customer", entry.customer);
    // Text that is not UTF-8 (a file name from an old disk) is kept readable rather than refused.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool ParseJournalLine(std::string_view line, JournalEntry& entry) {
    const Json object = Json::parse(line, nullptr, false);
    if (!object.is_object())
        return false;
    entry = {};
    GetText(object, "start", entry.start);
    GetText(object, "op", entry.operation);
    if (entry.start.empty() || entry.operation.empty())
        return false;
    GetNumber(object, "ms", entry.durationMs);
    GetText(object, "user", entry.operatorName);
    GetText(object, "computer", entry.computer);
    GetText(object, "program", entry.program);
    GetText(object, "port", entry.port);
    GetText(object, "hardware", entry.hardware);
    GetText(object, "firmware", entry.firmware);
    GetText(object, "family", entry.family);
    GetText(object, "device", entry.device);
    GetNumber(object, "slot", entry.slot);
    GetText(object, "file", entry.file);
    GetNumber(object, "fileSize", entry.fileSize);
    GetText(object, "fileSha256", entry.fileSha256);
    GetText(object, "dataSha256", entry.dataSha256);
    GetText(object, "text", entry.text);
    GetNumber(object, "result", entry.result);
    GetText(object, "message", entry.message);
    if (const auto it = object.find("cancelled"); it != object.end() && it->is_boolean())
        entry.cancelled = it->get<bool>();
    GetText(object, "plate", entry.plate);
    GetText(object, "vin", entry.vin);
    GetText(object, "km", entry.km);
    GetText(object, "customer", entry.customer);
    return true;
}

std::string JournalTimeNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::tm utc = UtcTime(seconds);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string JournalSearchText(const JournalEntry& entry) {
    std::string text;
    for (const std::string* field :
         {&entry.file, &entry.text, &entry.family, &entry.device, &entry.hardware, &entry.firmware,
          &entry.port, &entry.plate, &entry.vin, &entry.customer}) {
        text += AsciiLower(*field);
        text += '\n';
    }
    return text;
}

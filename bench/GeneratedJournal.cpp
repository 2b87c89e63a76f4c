/*
 * Writes a made-up journal for the benchmarks, one file per calendar year, each starting with the
 * journal's header line. Field values follow from an entry's index alone, so the same count gives
 * the same files on every run.
 */
#include "bench/GeneratedJournal.h"

#include "base/CalendarTime.h"
#include "settings/Journal.h"

#include <cstdio>
#include <ctime>
#include <map>

namespace {

// Entries of three years in the order they were written, each with the fields a download or an upload fills.
void Generate(const std::filesystem::path& folder, int count) {
    const char* operations[] = {"link", "inspection", "download", "upload", "delete", "language"};
    const char* families[] = {"EDC15", "EDC16", "ME7", "SIMOS", "MED17"};
    // 2024-01-01T00:00:00Z, and three years of seconds shared out among the entries.
    constexpr std::time_t First = 1704067200;
    // The count must be above zero. Rounding down keeps the last entry inside the span: 100,000
    // entries lie 946 seconds apart.
    const std::time_t step = 3 * 365 * 86400 / count;
    std::map<int, std::string> lines;
    for (int i = 0; i < count; ++i) {
        JournalEntry e;
        const std::tm utc = UtcTime(First + i * step);
        char start[64];
        std::snprintf(start, sizeof start, "%04d-%02d-%02dT%02d:%02d:%02d.000Z", utc.tm_year + 1900,
                      utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
        e.start = start;
        e.durationMs = 1000 + i % 50000;
        // Cycles of different lengths mix the fields: an operation meets the same family again
        // only after 30 entries.
        e.operation = operations[i % 6];
        e.operatorName = "operatore" + std::to_string(i % 4);
        e.computer = "banco-" + std::to_string(i % 3);
        e.program = "TRV2004 1.0.0.0";
        e.port = "COM" + std::to_string(1 + i % 4);
        e.hardware = "H2.01";
        e.firmware = "S01.05";
        e.family = families[i % 5];
        e.device = "Officina " + std::to_string(i % 20);
        e.slot = 1 + i % 4;
        e.file = "/home/officina/immagini/cliente " + std::to_string(i) + "/auto " + std::to_string(i % 977) +
                 ".ori";
        e.fileSize = 131072;
        // Sixty letters and four digits give the 64 characters of a SHA-256 in hexadecimal. Values
        // repeat every 9000 entries; entry 3321 is the first to end in 4321.
        e.fileSha256 = std::string(60, 'a') + std::to_string(1000 + i % 9000);
        e.dataSha256 = e.fileSha256;
        e.text = "stage " + std::to_string(i % 3);
        e.plate = "AB" + std::to_string(100 + i % 900) + "CD";
        lines[utc.tm_year + 1900] += JournalLine(e) + '\n';
    }
    for (const auto& [year, text] : lines)
        CTempFolder::WriteFile(folder / (std::to_string(year) + ".jsonl"),
                               std::string(CJournal::Header) + '\n' + text);
}

} // namespace

// The temporary folder and the path in it are member initialisers, so both are ready before this
// body runs.
GeneratedJournal::GeneratedJournal(int count) {
    Generate(folder, count);
}

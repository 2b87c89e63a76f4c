// Stores and removes descriptions under arbitrary file names ("\\" is part of a name here) in a table that
// starts with arbitrary lines. Every name either reads back with its description or is refused with the table
// unchanged, no other name (not even one that differs by case alone) changes its description, and no write
// ever leaves the table unreadable for the other names.
#include "base/ProgramFolder.h"
#include "files/SysTab.h"
#include "settings/SettingsError.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::filesystem::path Table() {
    // In memory, so that the flushes of every write cost nothing.
    static const std::filesystem::path table = [] {
        char pattern[] = "/dev/shm/trv-systab-fuzz-XXXXXX";
        if (!::mkdtemp(pattern))
            std::abort();
        SetProgramFolder(pattern);
        OpenSystemTables("\\TABELLE");
        std::atexit([] { std::filesystem::remove_all(ProgramFolder()); });
        return std::filesystem::path(pattern) / "TABELLE" / "SysTab.INI";
    }();
    return table;
}

std::string Contents() {
    std::ifstream in(Table(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a description reads back as: one line without the blanks around it.
std::string Stored(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::filesystem::path table = Table();
    { std::ofstream(table, std::ios::binary | std::ios::trunc) << input.ConsumeRandomLengthString(512); }
    Check(StoreShortDescription("/w/sentinel.ori", "kept") == 0);
    while (input.remaining_bytes() > 0) {
        const std::string name = input.ConsumeRandomLengthString(64);
        const std::string description = input.ConsumeRandomLengthString(64);
        if (name.find('/') != std::string::npos || name.empty())
            continue;
        const std::string section = TableSectionFor(name);
        const std::string before = Contents();
        try {
            const int result = StoreShortDescription("/w/" + name, description);
            if (result != 0)
                Check(Contents() == before);
            else if (!description.empty())
                Check(ReadTableValue(section, name) == Stored(description));
            else
                Check(!ReadTableValue(section, name));
        } catch (const CSettingsError&) {
            std::abort();
        }
        if (name != "sentinel.ori")
            Check(ReadTableValue("CA", "sentinel.ori") == "kept");
    }
    return 0;
}

/*
 * Gathers settings, recent journal entries and the ends of traces into one zip in memory, then
 * writes it to the target in a single call. A source that cannot be read does not stop the bundle:
 * the settings and trace steps add a line to a shared note instead. That note goes out with
 * versions.txt, which therefore has to be the last entry added. Access codes are replaced in the
 * copy held in memory before it is formatted.
 */
#include "settings/SupportBundle.h"

#include "base/CalendarTime.h"
#include "base/UserSession.h"
#include "base/Utf8Path.h"
#include "base/ZipArchive.h"
#include "settings/DurableFile.h"
#include "settings/Journal.h"
#include "settings/JournalView.h"
#include "settings/RegistryHive.h"
#include "settings/SettingsError.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr const char* Root = "HKEY_LOCAL_MACHINE";
// A trace grows for as long as it is named; what led to a problem is at its end.
constexpr std::uintmax_t TraceBytes = 4 * 1024 * 1024;

// The format must take six integers in the order year, month, day, hour, minute, second, and its
// result must fit 63 characters, since snprintf cuts off the rest.
std::string Utc(std::time_t seconds, const char* format) {
    const std::tm utc = UtcTime(seconds);
    char text[64];
    std::snprintf(text, sizeof text, format, utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                  utc.tm_min, utc.tm_sec);
    return text;
}

// Compares without regard to case, so AccessCode and ACCESSCODE are both masked. The equal length
// checked first keeps the index inside both texts.
bool IsAccessCode(const std::string& name) {
    constexpr std::string_view Name = "accesscode";
    if (name.size() != Name.size())
        return false;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 0x7F can give.
    for (std::size_t i = 0; i < name.size(); ++i)
        if (static_cast<char>(std::tolower(static_cast<unsigned char>(name[i]))) != Name[i])
            return false;
    return true;
}

// The settings as a registry editor exports them, or why they cannot be read.
std::string MaskedSettings(std::string& note) {
    try {
        // Every key is searched, and a match becomes the string **** whatever type it had. Only
        // this copy changes; nothing is written back to the hive.
        CHiveContent content = *CRegistryHive(Root).Read();
        for (const std::string& key : content.Keys())
            for (const std::string& name : content.ValueNames(key))
                if (IsAccessCode(name))
                    content.Set(key, name, CRegValue::FromString("****"));
        return content.Format();
    } catch (const CSettingsError& error) {
        // The empty text returned after this makes the caller leave the settings entry out, while
        // the note says why.
        note += std::string("settings: ") + error.what() + "\n";
        return {};
    }
}

std::string RecentJournal(const CJournal& journal, int days) {
    CJournalView view;
    view.Load(journal);
    JournalFilter recent;
    // The limit is a UTC text in whole seconds; 14 days put it 1209600 seconds before now. The
    // cast comes before the multiplication, so the product is computed as time_t.
    recent.since = Utc(std::time(nullptr) - static_cast<std::time_t>(days) * 86400,
                       "%04d-%02d-%02dT%02d:%02d:%02d.000Z");
    const std::vector<std::size_t> selected = view.Select(recent);
    std::string text = std::string(CJournal::Header) + "\n";
    for (auto position = selected.rbegin(); position != selected.rend(); ++position)
        text += JournalLine(view.Entry(*position)) + "\n";
    return text;
}

// The end of a trace, from the start of a line; false when it cannot be read.
bool TraceEnd(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (!in || error)
        return false;
    // A trace of 5 MiB is read from offset 1 MiB, while one of 4 MiB or less is read whole.
    const std::uintmax_t from = size > TraceBytes ? size - TraceBytes : 0;
    in.seekg(static_cast<std::streamoff>(from));
    text.assign(static_cast<std::size_t>(size - from), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // The file may have shrunk since its size was taken, so the text is cut to the bytes that
    // really arrived.
    text.resize(static_cast<std::size_t>(in.gcount()));
    // The cut usually falls inside a line, so everything up to the first line break goes. Without
    // a line break, find gives npos, adding 1 wraps to 0, and the text stays whole.
    if (from != 0)
        text.erase(0, text.find('\n') + 1);
    return true;
}

} // namespace

std::string SupportBundleName() {
    return Utc(std::time(nullptr), "TRV2004-support-%04d%02d%02d-%02d%02d%02d.zip");
}

std::string WriteSupportBundle(const fs::path& target, const CJournal& journal,
                               const SupportBundleSources& sources, bool replace) {
    // One time for every entry and for the "made:" line, so that they agree however long the
    // gathering takes.
    const std::time_t now = std::time(nullptr);
    std::string note;
    CZipArchive zip;

    const std::string settings = MaskedSettings(note);
    if (!settings.empty())
        zip.Add(std::string("settings/") + Root + ".reg", settings, now);
    zip.Add("journal.jsonl", RecentJournal(journal, sources.journalDays), now);
    for (const fs::path& trace : sources.traces) {
        std::string text;
        if (TraceEnd(trace, text))
            zip.Add("traces/" + Utf8Text(trace.filename()), text, now);
        else
            note += "trace: " + Utf8Text(trace) + " cannot be read\n";
    }

    std::string versions = "program: " + sources.program + "\n" + "system: " + SystemDescription() + "\n";
    for (const std::string& line : sources.versions)
        versions += line + "\n";
    versions += "made: " + Utc(now, "%04d-%02d-%02d %02d:%02d:%02d UTC") + "\n" +
                "journal: " + Utf8Text(journal.Folder()) + ", the last " +
                std::to_string(sources.journalDays) + " days\n" +
                "settings: " + Utf8Text(CRegistryHive(Root).File()) + "\n";
    if (sources.traces.empty())
        versions += "traces: none named\n";
    zip.Add("versions.txt", versions + note, now);
    return WriteThroughTemp(target, zip.Bytes(), replace);
}

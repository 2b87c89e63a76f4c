/*
 * Lists the journal and compares two image files, neither of which needs a connected device.
 * Journal passes control to JournalRemove when a removal option is given; otherwise it builds a
 * filter from the arguments, loads the journal into a view, copies the selected entries in reverse
 * and writes them as CSV, JSON or lines. Diff loads both files before comparing them and reports
 * through CCliOutput::Success, whereas the journal listing writes to the output stream itself.
 */
#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "cli/CliTexts.h"
#include "files/ImageDiff.h"
#include "settings/JournalCsv.h"
#include "settings/JournalView.h"
#include "slots/ImageFile.h"

#include <locale>
#include <sstream>

namespace {

// The journal's columns of the plate, the VIN, the km and the customer reference, in that order.
constexpr int FirstVehicleColumn = 20;

// Whether the user's locale writes decimals with a comma, as spreadsheets of that locale expect.
bool CommaDecimal() {
    // std::locale("") throws when the environment names a locale that the system does not have;
    // the decimal point is then assumed.
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point() == ',';
    } catch (const std::exception&) {
        return false;
    }
}

// Pads with spaces on the right and never cuts: "COM3" at width 6 gets two spaces, and a longer
// text pushes the rest of its line along. The width counts bytes, so a UTF-8 letter of two bytes
// takes two places.
std::string Padded(const std::string& text, std::size_t width) {
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}

// The vehicle fields that the entry holds, each under its column's name: "  Targa: AB123CD  Km: 120000".
std::string VehicleText(const JournalEntry& e) {
    // The order must match the journal's columns from FirstVehicleColumn on, because the same `i`
    // picks both the field and its column name.
    const std::string* fields[] = {&e.plate, &e.vin, &e.km, &e.customer};
    std::string text;
    for (int i = 0; i < 4; ++i)
        if (!fields[i]->empty())
            text += "  " + LoadStr(IdJournalColumnFirst + FirstVehicleColumn + i) + ": " + *fields[i];
    return text;
}

} // namespace

int CCliCommands::Journal() {
    if (!args.deleteBefore.empty() || !args.keepMonths.empty())
        return JournalRemove();
    JournalFilter filter;
    filter.search = args.search;
    filter.sha256 = args.sha256;
    // A date that was not given is not parsed and leaves its end of the filter as it was; a date
    // that cannot be parsed ends the command before the journal is loaded.
    if ((!args.since.empty() && !JournalTimeOfDate(args.since, false, filter.since)) ||
        (!args.until.empty() && !JournalTimeOfDate(args.until, true, filter.until)))
        return Fail(CliExit::Usage,
                    LoadStr(CliText::DateForm) + " " + (args.since.empty() ? args.until : args.since));
    std::vector<std::string> problems;
    CJournalView view;
    // Problems found while loading do not stop the listing. They go to the error stream, so CSV or
    // JSON on standard output stays readable by a program.
    view.Load(ProgramJournal(), &problems);
    for (const std::string& problem : problems)
        output.Err() << "trvctl: " << problem << '\n';

    // Oldest first, as a log reads.
    const std::vector<std::size_t> selected = view.Select(filter);
    std::vector<JournalEntry> entries;
    for (auto position = selected.rbegin(); position != selected.rend(); ++position)
        entries.push_back(view.Entry(*position));

    std::ostream& out = output.Out();
    // CSV is tested first, so it takes precedence when both formats are set.
    if (args.csv) {
        out << JournalCsv(entries, CommaDecimal());
    } else if (output.Json()) {
        // The array is put together as text because JournalLine already yields each entry as JSON.
        // The comma comes before every entry but the first, and an empty selection gives
        // "entries":[].
        out << R"({"command":"journal","ok":true,"entries":[)";
        for (std::size_t i = 0; i < entries.size(); ++i)
            out << (i ? "," : "") << JournalLine(entries[i]);
        out << "]}\n";
    } else {
        for (const JournalEntry& e : entries) {
            const std::string result = e.result == 0 ? "0" : std::to_string(e.result) + " " + e.message;
            // The file's hash is preferred and the data's is used when there is none; the line
            // shows its first 16 characters, or no hash when both are empty.
            const std::string& hash = e.fileSha256.empty() ? e.dataSha256 : e.fileSha256;
            out << JournalLocalTime(e.start) << "  " << Padded(JournalOperationText(e.operation), 22) << ' '
                << Padded(JournalSlotText(e.slot), 13) << ' ' << Padded(e.port, 6) << ' '
                << CCliOutput::Printable(result)
                << (e.file.empty() ? "" : "  " + CCliOutput::Printable(e.file))
                << (hash.empty() ? "" : "  " + hash.substr(0, 16)) << CCliOutput::Printable(VehicleText(e))
                << '\n';
        }
    }
    return CliExit::Success;
}

int CCliCommands::Diff() {
    std::vector<std::uint8_t> images[2];
    // Stops at the first file that cannot be loaded, so CompareImages gets two loaded images.
    for (int i = 0; i < 2; ++i)
        if (const std::string error = LoadImageFile(args.operands[static_cast<std::size_t>(i)], images[i]);
            !error.empty())
            return Fail(CliExit::FileError, error);
    const ImageComparison comparison = CompareImages(images[0], images[1]);
    // Indexed by the verdict's number, so the words must stay in the order of that enumeration.
    // They are fixed English for programs that read the JSON; people get ComparisonText.
    const char* names[] = {"identical", "same base", "different base"};
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    CJsonValue regions = CJsonValue::Array();
    for (const ImageRegion& region : comparison.regions) {
        regions.Push(CJsonValue::Object()
                         .Set("offset", static_cast<long long>(region.offset))
                         .Set("length", static_cast<long long>(region.length)));
    }
    object.Set("verdict", names[static_cast<int>(comparison.verdict)])
        .Set("changedBytes", static_cast<long long>(comparison.changedBytes))
        .Set("regions", std::move(regions));
    output.Success(object, ComparisonText(comparison));
    return CliExit::Success;
}

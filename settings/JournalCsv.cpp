/*
 * Renders journal entries as the text of a CSV file. JournalFields fixes the order of the columns,
 * and JournalCsv sends the header and every entry through the same line lambda, so that Field
 * guards and quotes them alike.
 */
#include "settings/JournalCsv.h"

#include "base/StringTable.h"
#include "settings/JournalQuery.h"

namespace {

// A spreadsheet runs a cell that begins like a formula; a file name or a typed description never should.
bool LooksLikeFormula(const std::string& text) {
    // A minus before a digit is taken for a negative number: "-5" passes, "-A1" and a lone "-" do
    // not.
    return !text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '@' ||
                             (text[0] == '-' && (text.size() == 1 || text[1] < '0' || text[1] > '9')));
}

// The apostrophe goes on before the search for quotes, so a formula that also holds the separator
// gets both.
std::string Field(const std::string& text, char separator) {
    const std::string safe = LooksLikeFormula(text) ? "'" + text : text;
    // Only the separator in use forces quotes: "a,b" stays bare in a file split on ';'.
    if (safe.find_first_of(std::string("\"\r\n") + separator) == std::string::npos)
        return safe;
    std::string quoted = "\"";
    // A quote inside a quoted field is doubled: a"b becomes "a""b".
    for (const char c : safe)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

} // namespace

std::vector<std::string> JournalFields(const JournalEntry& e) {
    const auto number = [](std::int64_t value) { return value < 0 ? std::string() : std::to_string(value); };
    // The order is tied to the consecutive string ids from IdJournalColumnFirst; a field put in
    // here needs its caption at the same place there.
    return {JournalLocalTime(e.start),
            number(e.durationMs),
            JournalOperationText(e.operation),
            std::to_string(e.result),
            e.message,
            e.cancelled ? LoadStr(IdJournalYes) : std::string(),
            e.operatorName,
            e.computer,
            e.program,
            e.port,
            e.hardware,
            e.firmware,
            e.family,
            e.device,
            JournalSlotText(e.slot),
            e.file,
            number(e.fileSize),
            e.fileSha256,
            e.dataSha256,
            e.text,
            e.plate,
            e.vin,
            e.km,
            e.customer};
}

std::string JournalCsv(const std::vector<JournalEntry>& entries, bool commaDecimal) {
    const char separator = commaDecimal ? ';' : ',';
    std::string csv = commaDecimal ? "\xEF\xBB\xBF" : "";
    const auto line = [&](const std::vector<std::string>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            csv += (i ? std::string(1, separator) : std::string()) + Field(fields[i], separator);
        csv += "\r\n";
    };
    std::vector<std::string> header;
    // An empty entry is split only to count the columns, so the header is as wide as the rows.
    for (std::size_t i = 0; i < JournalFields({}).size(); ++i)
        header.push_back(LoadStr(IdJournalColumnFirst + static_cast<int>(i)));
    line(header);
    for (const JournalEntry& e : entries)
        line(JournalFields(e));
    return csv;
}

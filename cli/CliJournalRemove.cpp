/*
 * Removes old journal entries, either those before a given date or those older than a number of
 * months, which is also stored as a setting. Both ways lead to one limit, `start`, which first
 * counts the entries for the question and then drives the deletion. Journal calls this only when
 * at least one of the two options is set, so without --keep-months there is a date to parse.
 */
#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "cli/CliTexts.h"
#include "settings/Journal.h"
#include "settings/JournalSettings.h"
#include "settings/JournalView.h"

#include <charconv>

int CCliCommands::JournalRemove() {
    if (!args.deleteBefore.empty() && !args.keepMonths.empty())
        return Usage(LoadStr(CliText::DeleteOrKeep));
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    std::string text;
    std::string start;
    if (!args.keepMonths.empty()) {
        int months = -1;
        const char* end = args.keepMonths.data() + args.keepMonths.size();
        // The number must fill the whole text: "12x" stops short of `end`. Text without digits, or
        // a number too large for int, leaves `months` at -1 and so is refused as well.
        if (std::from_chars(args.keepMonths.data(), end, months).ptr != end || months < 0 ||
            months > MaxJournalKeepMonths)
            return Usage(LoadStr(CliText::KeepMonthsRange));
        // Stored before the question below, so declining the deletion still leaves the new setting
        // in force.
        try {
            StoreJournalKeepMonths(months);
        } catch (const std::exception& error) {
            return Fail(CliExit::FileError, error.what());
        }
        object.Set("keepMonths", months);
        text = (months == 0 ? LoadStr(CliText::JournalKeptForEver)
                            : CliFormat(CliText::JournalKeptMonths, {std::to_string(months)})) +
               "\n";
        // With 0 the entries are kept for ever, so there is no limit to compute and nothing to
        // delete; this success carries no "removed" member.
        if (months == 0) {
            output.Success(object, text);
            return CliExit::Success;
        }
        start = JournalMonthsAgo(months);
    } else if (!JournalTimeOfDate(args.deleteBefore, false, start)) {
        return Usage(LoadStr(CliText::DateForm) + " " + args.deleteBefore);
    }

    CJournal& journal = ProgramJournal();
    CJournalView view;
    view.Load(journal);
    JournalFilter before;
    // This selection only supplies the number in the question; the number reported at the end
    // comes from DeleteBefore itself.
    before.until = start;
    const std::size_t count = view.Select(before).size();
    std::size_t removed = 0;
    // With nothing to delete there is no question, and the command succeeds with 0 removed.
    if (count != 0) {
        if (!Confirm(JournalDeleteQuestion(start, count)))
            return Declined();
        if (const std::string error = journal.DeleteBefore(start, &removed); !error.empty())
            return Fail(CliExit::FileError, error);
    }
    object.Set("removed", static_cast<int>(removed));
    output.Success(object, text + JournalDeletedText(removed) + "\n");
    return CliExit::Success;
}

// trvctl language: the device's languages listed, or the one it speaks chosen.

#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "cli/CliTexts.h"
#include "device/JournalOperation.h"

#include <algorithm>
#include <cctype>
#include <sstream>

int CCliCommands::Language() {
    if (int status = Connect(); status != 0)
        return status;
    // The list is read from the device even when a language is to be set, because the operand is
    // checked against the names and indexes that the device reports.
    int current = 0;
    std::vector<std::string> names;
    std::vector<int> indexes;
    if (int status = ReadLanguages(current, names, indexes); status != 0)
        return status;
    if (args.operands.empty()) {
        CJsonValue object = CCliOutput::SuccessObject(commandName);
        std::ostringstream text;
        AddLanguages(object, text, "", current, names, indexes);
        output.Success(object, text.str());
        return CliExit::Success;
    }
    const std::string& wanted = args.operands[0];
    // names.size() stands for "not found", since no entry has that position.
    std::size_t position = names.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The tests run in an order that stoi needs: an empty operand would pass all_of and make
        // stoi throw, and fewer than four digits cannot overflow. "007" therefore matches index 7,
        // while "0007" is compared only as a name.
        const bool byIndex = !wanted.empty() && std::all_of(wanted.begin(), wanted.end(), ::isdigit) &&
                             wanted.size() < 4 && std::stoi(wanted) == indexes[i];
        if (byIndex || Lower(wanted) == Lower(names[i])) {
            position = i;
            break;
        }
    }
    if (position == names.size())
        return Usage(CliFormat(CliText::NoSuchLanguage, {wanted}));
    if (!Confirm(LoadStr(IdConfirmChanges)))
        return Declined();
    // The device is given the index it reported, not the position in the list: the second entry
    // has position 1 but may carry another index. The language belongs to no slot, hence the 0.
    const int result = JournaledExchange(cmd, JournalOperations::Language, 0,
                                         [&] { return cmd.SetLanguage(indexes[position]); });
    if (result != 0)
        return DeviceFailure(result);
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    object.Set("index", indexes[position]).Set("name", names[position]);
    output.Success(object, LoadStr(IdOperationCompleted) + "\n");
    return CliExit::Success;
}

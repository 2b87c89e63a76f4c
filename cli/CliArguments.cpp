/*
 * Turns the words of a command line into the fields of CCliArguments and builds the help texts,
 * both from one command table. Parse first sorts the words into options and positional words, then
 * looks up the first positional word in the table and checks the options and the operand count
 * against that row. It stops at the first mistake and leaves a key and a message for it. On
 * success the row stays in command, through which CCliCommands finds the function to run.
 */
#include "cli/CliArguments.h"

#include "base/StringTable.h"
#include "cli/CliCommands.h"
#include "cli/CliTexts.h"
#include "cli/PlatformHelp.h"

#include <algorithm>
#include <sstream>

namespace {

// After the name come the least and greatest operand counts, then whether the write options and
// the vehicle options are allowed. Help lists the commands in this order. Options that belong to a
// single command, such as --probe, are not in the row but tied to the command's name in Parse, so
// renaming a command means changing it there too.
constexpr CliCommandInfo Commands[] = {
    {"identity", 0, 0, false, false, "identity", CliText::HelpIdentity, &CCliCommands::ShowIdentity},
    {"status", 0, 0, false, false, "status", CliText::HelpStatus, &CCliCommands::Status},
    {"read", 2, 2, false, true, "read SLOT FILE [VEHICLE]", CliText::HelpRead, &CCliCommands::Read},
    {"write", 2, 2, true, true, "write SLOT FILE [--description TEXT] [--verify] [--force] [VEHICLE]",
     CliText::HelpWrite, &CCliCommands::Write},
    {"delete", 1, 1, false, false, "delete SLOT", CliText::HelpDelete, &CCliCommands::Delete},
    {"erase", 0, 0, false, false, "erase", CliText::HelpErase, &CCliCommands::Erase},
    {"language", 0, 1, false, false, "language [INDEX|NAME]", CliText::HelpLanguage, &CCliCommands::Language},
    {"firmware", 1, 1, false, false, "firmware FILE", CliText::HelpFirmware, &CCliCommands::Firmware},
    {"backup", 1, 1, false, true, "backup DIR [VEHICLE]", CliText::HelpBackup, &CCliCommands::Backup},
    {"verify-backup", 1, 1, false, false, "verify-backup DIR", CliText::HelpVerifyBackup,
     &CCliCommands::VerifyBackup},
    {"verify", 2, 2, false, false, "verify SLOT FILE", CliText::HelpVerify, &CCliCommands::Verify},
    {"journal", 0, 0, false, false,
     "journal [--since DATE] [--until DATE] [--search TEXT] [--sha256 HASH] [--csv] [--delete-before DATE] "
     "[--keep-months N]",
     CliText::HelpJournal, &CCliCommands::Journal},
    {"diff", 2, 2, false, false, "diff FILE1 FILE2", CliText::HelpDiff, &CCliCommands::Diff},
    {"support", 1, 1, false, false, "support DIR", CliText::HelpSupport, &CCliCommands::Support},
    {"ports", 0, 0, false, false, "ports [--probe]", CliText::HelpPorts, &CCliCommands::Ports},
    {"wait", 0, 0, false, false, "wait [--timeout S]", CliText::HelpWait, &CCliCommands::Wait},
};

constexpr char Synopsis[] = "trvctl [--port PORT] [--trace FILE] [--yes] [--json] ";

std::string CommandHelpText(const CliCommandInfo& command) {
    return LoadStr(command.helpId) + (command.vehicleOptions ? "\n" + LoadStr(CliText::HelpVehicle) : "");
}

// A lone "-" and an empty word count as operands. Anything longer that starts with a dash is an
// option, so an operand such as "-5" has to follow "--".
bool IsOption(const std::string& word) {
    return word.size() > 1 && word[0] == '-';
}

} // namespace

std::span<const CliCommandInfo> CliCommandTable() {
    return Commands;
}

const CliCommandInfo* FindCliCommand(std::string_view name) {
    for (const CliCommandInfo& command : Commands)
        if (name == command.name)
            return &command;
    return nullptr;
}

std::string CliUsageText() {
    std::string text = LoadStr(CliText::UsageWord) + " " + Synopsis + "COMMAND [ARGUMENTS]\n" +
                       LoadStr(CliText::Intro) + "\n" + LoadStr(CliText::CommandsHeading) + "\n";
    for (const CliCommandInfo& command : Commands) {
        text += "  " + std::string(command.synopsis) + "\n";
        // Help texts can span several lines, and the vehicle help adds more, so each line is
        // indented separately to stay under its synopsis.
        std::istringstream help(CommandHelpText(command));
        for (std::string line; std::getline(help, line);)
            text += "      " + line + "\n";
    }
    return text + "\n" + LoadStr(CliText::HelpTrailer) + PortOptionHelp() + LoadStr(CliText::HelpOptions) +
           EnvironmentHelp();
}

std::string CliCommandHelp(const CliCommandInfo& command) {
    return LoadStr(CliText::UsageWord) + " " + Synopsis + command.synopsis + "\n" + CommandHelpText(command);
}

// Apart from json, no field is reset at the start, so each command line needs a fresh object.
bool CCliArguments::Parse(std::span<const std::string> words, std::string& error) {
    const auto optionsEnd = std::find(words.begin(), words.end(), "--");
    // Looked up before the main loop, which may return at a wrong word standing before --json; the
    // failure can then still be reported in the form asked for. Words after "--" are operands and
    // do not count.
    json = std::find(words.begin(), optionsEnd, "--json") != optionsEnd;
    const auto fail = [&](const char* key, std::string message) {
        errorKey = key;
        error = std::move(message);
        return false;
    };
    bool optionsEnded = false;
    std::string journalOption; // the first option that only the journal command takes
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (optionsEnded || !IsOption(word)) {
            positional.push_back(word);
            continue;
        }
        std::string name = word;
        std::string value;
        bool hasValue = false;
        // Only the first "=" splits, so "--search=a=b" gives the value "a=b". Short options are
        // not split: "-y=1" stays whole and is reported as unknown.
        if (const auto equals = word.find('='); word.starts_with("--") && equals != std::string::npos) {
            name = word.substr(0, equals);
            value = word.substr(equals + 1);
            hasValue = true;
        }
        // Points at the member that the option fills, or is null for a word that takes no value.
        // The checks below compare this pointer instead of the name. An option given twice keeps
        // its last value.
        std::string* target = name == "--port"            ? &port
                              : name == "--trace"         ? &trace
                              : name == "--timeout"       ? &timeout
                              : name == "--description"   ? &description
                              : name == "--since"         ? &since
                              : name == "--until"         ? &until
                              : name == "--search"        ? &search
                              : name == "--sha256"        ? &sha256
                              : name == "--delete-before" ? &deleteBefore
                              : name == "--keep-months"   ? &keepMonths
                              : name == "--plate"         ? &plate
                              : name == "--vin"           ? &vin
                              : name == "--km"            ? &km
                              : name == "--customer"      ? &customer
                                                          : nullptr;
        if (target) {
            // Without "=", the next word is the value whatever it looks like, even with a leading
            // dash; ++i keeps it from being read again as a word of its own. "--port=" is accepted
            // as an empty value.
            if (!hasValue && i + 1 >= words.size())
                return fail("missing-value", CliFormat(CliText::OptionNeedsValue, {name}));
            *target = hasValue ? value : words[++i];
            // Remembered apart from the text, because an empty description is still a description
            // that was given. The same goes for the timeout.
            hasDescription = hasDescription || target == &description;
            hasTimeout = hasTimeout || target == &timeout;
            if (target == &since || target == &until || target == &search || target == &sha256 ||
                target == &deleteBefore || target == &keepMonths)
                journalOption = name;
            // Keeps the first name only. Since it is never empty once a vehicle option was seen,
            // it also serves as the sign that one was given, even with an empty value.
            if ((target == &plate || target == &vin || target == &km || target == &customer) &&
                vehicleOption.empty())
                vehicleOption = name;
            continue;
        }
        bool* flag = name == "--yes" || name == "-y"    ? &yes
                     : name == "--json"                 ? &json
                     : name == "--help" || name == "-h" ? &help
                     : name == "--version"              ? &version
                     : name == "--verify"               ? &verify
                     : name == "--force"                ? &force
                     : name == "--probe"                ? &probe
                     : name == "--csv"                  ? &csv
                                                        : nullptr;
        // "--" matches no flag, so it has to be tested before the unknown-option case.
        if (name == "--")
            optionsEnded = true;
        else if (!flag)
            return fail("unknown-option", CliFormat(CliText::UnknownOption, {word}));
        else if (hasValue)
            return fail("unexpected-value", CliFormat(CliText::OptionTakesNoValue, {name}));
        else
            *flag = true;
    }
    // A misspelt command is reported even when --help is given, since this comes before the help
    // check.
    if (!positional.empty()) {
        command = FindCliCommand(positional.front());
        if (!command)
            return fail("unknown-command", CliFormat(CliText::UnknownCommand, {positional.front()}));
        operands.assign(positional.begin() + 1, positional.end());
    }
    // The caller may get true with command still null here, and with operands that were never
    // counted, so it has to handle help and version before using either.
    if (help || version)
        return true;
    if (!command)
        return fail("no-command", LoadStr(CliText::NoCommand));
    // A std::string, so that the comparisons below compare the text and not two pointers.
    const std::string name = command->name;
    // One flag in the row covers all three options. When several are misplaced, the message names
    // the first of description, verify and force.
    if ((hasDescription || verify || force) && !command->writeOptions)
        return fail("misplaced-option",
                    CliFormat(CliText::OptionOfOtherCommand, {hasDescription ? "--description"
                                                              : verify       ? "--verify"
                                                                             : "--force",
                                                              "write"}));
    if (probe && name != "ports")
        return fail("misplaced-option", CliFormat(CliText::OptionOfOtherCommand, {"--probe", "ports"}));
    if ((!journalOption.empty() || csv) && name != "journal")
        return fail("misplaced-option",
                    CliFormat(CliText::OptionOfOtherCommand,
                              {journalOption.empty() ? "--csv" : journalOption, "journal"}));
    // More than one command takes these options, so the message names only the option and no
    // single command.
    if (!vehicleOption.empty() && !command->vehicleOptions)
        return fail("misplaced-option", CliFormat(CliText::VehicleOptionPlace, {vehicleOption}));
    if (hasTimeout && name != "wait")
        return fail("misplaced-option", CliFormat(CliText::OptionOfOtherCommand, {"--timeout", "wait"}));
    // Operands exclude the command itself: "read ori" counts 1, below the minimum of 2, and "erase
    // ori" counts 1, above the maximum of 0.
    const int count = static_cast<int>(operands.size());
    if (count < command->minOperands)
        return fail("missing-operand", CliFormat(CliText::MissingOperand, {name, command->synopsis}));
    if (count > command->maxOperands)
        return fail("too-many-operands", CliFormat(CliText::TooManyOperands, {name, command->synopsis}));
    return true;
}

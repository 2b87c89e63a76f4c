#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCliCommands;

// One command of trvctl: its operands, the options only it takes, and the function that runs it.
struct CliCommandInfo {
    const char* name;
    int minOperands;
    int maxOperands;
    bool writeOptions;   // --description and --verify
    bool vehicleOptions; // --plate, --vin, --km and --customer: reads and writes of a car's image
    const char* synopsis;
    int helpId; // string-table id of its help
    int (CCliCommands::*run)();
};

std::span<const CliCommandInfo> CliCommandTable();
const CliCommandInfo* FindCliCommand(std::string_view name);

// `trvctl --help`, and `trvctl COMMAND --help`.
std::string CliUsageText();
std::string CliCommandHelp(const CliCommandInfo& command);

// The command line of trvctl: options may stand before or after the command; "--" ends them.
class CCliArguments {
public:
    // False with a message naming the wrong word when the line cannot be used, and `errorKey` the kind of
    // mistake for scripts (unknown-option, missing-operand, ...). --help and --version need no command and no
    // operands; --json is known even when the line is wrong.
    bool Parse(std::span<const std::string> words, std::string& error);
    std::string errorKey;

    std::string port;
    std::string trace;
    bool yes = false;
    bool json = false;
    bool help = false;
    bool version = false;
    bool verify = false;
    bool force = false; // write: an image that does not come from the device's original
    bool probe = false;
    bool hasDescription = false;
    std::string description;
    // The journal command's: dates, a text, a hash, and CSV in place of lines.
    std::string since, until, search, sha256;
    // ... or what it removes: the entries before a date, or those older than a number of months from now on.
    std::string deleteBefore, keepMonths;
    bool csv = false;
    // The car on the bench, for the journal's entries of reads and writes; the first option given, if any.
    std::string plate, vin, km, customer;
    std::string vehicleOption;
    bool hasTimeout = false;
    std::string timeout; // seconds, as given after --timeout
    const CliCommandInfo* command = nullptr;
    std::vector<std::string> operands;
};

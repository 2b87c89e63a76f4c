/*
 * Turns fault option texts into rules and picks the rules that strike a given request. Adding a
 * fault splits its text at the first colon into a target and an action, reads both against the
 * name tables, and stores the rule only when it is valid. The server then asks once per request
 * which rules hit; the question itself advances the counters, so asking twice for one request
 * would shift later #N matches.
 */
#include "sim/SimFaults.h"

#include <charconv>
#include <cstring>

namespace {

struct CommandName {
    uint8_t command;
    const char* name;
};

const CommandName Commands[] = {
    {0x01, "ReadIdentity"},   {0x02, "ReadSlotStatus"},   {0x03, "OpenSlotRead"},
    {0x04, "ReadBlock"},      {0x05, "OpenSlotWrite"},    {0x06, "WriteBlock"},
    {0x07, "CloseSlotWrite"}, {0x08, "ReadLanguages"},    {0x09, "SetLanguage"},
    {0x0A, "Ping"},           {0x0B, "DeleteSlot"},       {0x31, "RequestSeed"},
    {0x32, "SendKey"},        {0x80, "BeginProgramming"}, {0x81, "SendProgramBlock"},
    {0x82, "EndProgramming"},
};

struct KindName {
    SimFaultKind kind;
    const char* name;
};

const KindName Kinds[] = {
    {SimFaultKind::NoReply, "noreply"},     {SimFaultKind::BadChecksum, "badsum"},
    {SimFaultKind::Short, "short"},         {SimFaultKind::Echo, "echo"},
    {SimFaultKind::Extra, "extra"},         {SimFaultKind::Delay, "delay"},
    {SimFaultKind::Error, "error"},         {SimFaultKind::BlockSize, "blocksize"},
    {SimFaultKind::FillCount, "fillcount"}, {SimFaultKind::Late, "late"},
};

// Reads the whole text as a number from 0 up, decimal or, after 0x, hexadecimal: "0x1F" gives 31.
// from_chars stops at the first character it cannot use, so the end is compared to refuse "12ms";
// numbers too large for int fail as well.
bool parseNumber(const std::string& text, int& value) {
    int base = 10;
    size_t skip = 0;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        skip = 2;
    }
    auto [end, ec] = std::from_chars(text.data() + skip, text.data() + text.size(), value, base);
    return ec == std::errc() && end == text.data() + text.size() && skip < text.size() && value >= 0;
}

// Names must match exactly, case included. "*" becomes -1, which hit() takes as any command.
bool parseCommand(const std::string& text, int& command) {
    if (text == "*") {
        command = -1;
        return true;
    }
    for (const auto& entry : Commands)
        if (text == entry.name) {
            command = entry.command;
            return true;
        }
    return parseNumber(text, command) && command <= 0xFF;
}

} // namespace

const char* CSimFaults::commandName(uint8_t command) {
    for (const auto& entry : Commands)
        if (entry.command == command)
            return entry.name;
    return "?";
}

bool CSimFaults::add(const std::string& text, std::string& error) {
    auto bad = [&](const std::string& why) {
        error = "fault \"" + text + "\": " + why;
        return false;
    };
    SimFault fault;
    auto colon = text.find(':');
    if (colon == std::string::npos)
        return bad("expected COMMAND[#N]:KIND[=VALUE]");
    std::string target = text.substr(0, colon);
    std::string action = text.substr(colon + 1);
    auto hash = target.find('#');
    if (!parseCommand(target.substr(0, hash), fault.command))
        return bad("unknown command " + target.substr(0, hash));
    // 0 is refused because hit() reads nth 0 as every request.
    if (hash != std::string::npos && (!parseNumber(target.substr(hash + 1), fault.nth) || fault.nth == 0))
        return bad("#N counts requests from 1");

    auto equals = action.find('=');
    std::string kind = action.substr(0, equals);
    std::string value = equals == std::string::npos ? "" : action.substr(equals + 1);
    bool known = false;
    for (const auto& entry : Kinds)
        if (kind == entry.name) {
            fault.kind = entry.kind;
            known = true;
        }
    if (!known)
        return bad("unknown kind " + kind);
    if (fault.kind == SimFaultKind::Error) {
        // Only the first comma splits, so the text may hold more of them: "5,Flash guasta" leaves
        // "5" for the number check below and keeps "Flash guasta" as the text.
        auto comma = value.find(',');
        fault.hasText = comma != std::string::npos;
        if (fault.hasText)
            fault.text = value.substr(comma + 1);
        value = value.substr(0, comma);
        if (value.empty())
            return bad("error needs a code: error=CODE or error=CODE,TEXT");
    }
    if (!value.empty() && !parseNumber(value, fault.value))
        return bad("\"" + value + "\" is not a number");
    if (fault.kind == SimFaultKind::Error && fault.value > 0xFF)
        return bad("device error codes go from 0 to 255");
    // The value is still -1 when none was given, and these two kinds have no default to fall back
    // on.
    if ((fault.kind == SimFaultKind::Delay || fault.kind == SimFaultKind::Late) && fault.value < 0)
        return bad(kind + " needs milliseconds: " + kind + "=MS");
    faults_.push_back(fault);
    return true;
}

// Counts before it matches, so the first request is number 1. A rule for any command compares with
// the total: after Ping and ReadBlock, another ReadBlock is number 3 for "*" but number 2 for
// ReadBlock.
std::vector<SimFault> CSimFaults::hit(uint8_t command) {
    int count = ++counts_[command];
    int total = ++total_;
    std::vector<SimFault> hits;
    for (const auto& fault : faults_) {
        if (fault.command >= 0 && fault.command != command)
            continue;
        int nth = fault.command < 0 ? total : count;
        if (fault.nth == 0 || fault.nth == nth)
            hits.push_back(fault);
    }
    return hits;
}

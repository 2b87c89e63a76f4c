#include "cli/CliArguments.h"

#include "cli/CliCommands.h"
#include "cli/PlatformHelp.h"

namespace {

constexpr CliCommandInfo Commands[] = {
    {"identity", 0, 0, false, "identity",
     "Shows the port the device answers on, its hardware and firmware versions, the ECU family it is coded\n"
     "for, its description and the languages it offers (those of the installation's class), the current one\n"
     "marked with *.\n",
     &CCliCommands::ShowIdentity},
    {"status", 0, 0, false, "status",
     "Shows which of the four slots (ori, mod1, mod2, mod3) hold an image, with the descriptions of the\n"
     "modified ones.\n",
     &CCliCommands::Status},
    {"read", 2, 2, false, "read SLOT FILE",
     "Reads slot SLOT (ori, mod1, mod2 or mod3) into FILE. The image goes to a temporary file beside FILE\n"
     "that takes its name only when complete: an error or Ctrl+C leaves no file behind, and an existing\n"
     "FILE is replaced only by a whole image.\n",
     &CCliCommands::Read},
    {"write", 2, 2, true, "write SLOT FILE [--description TEXT] [--verify]",
     "Writes FILE into slot SLOT, with the rules of the window's upload: the device names the part of the\n"
     "file it wants, blocks of 0xFF are skipped, uniform blocks travel as one fill command, and the device\n"
     "checks the sum of the part when the slot is closed. Modified slots (mod1..mod3) need --description\n"
     "(1 to 16 characters) and an original already on the device; the original (ori) can be written only\n"
     "when the device has none and its ECU allows it. Asks for confirmation unless --yes.\n"
     "  --description TEXT  the description kept with a modified slot\n"
     "  --verify            read the slot back afterwards and compare it with FILE, naming the first\n"
     "                      offset that differs (the device's 16-bit sum cannot see errors that cancel)\n",
     &CCliCommands::Write},
    {"delete", 1, 1, false, "delete SLOT",
     "Deletes the modified image of slot SLOT (mod1, mod2 or mod3). Asks for confirmation unless --yes.\n",
     &CCliCommands::Delete},
    {"erase", 0, 0, false, "erase",
     "Erases the whole device, original image included, after the seed/key exchange with the\n"
     "installation's access code. Offered for the standard device only. Asks for confirmation unless "
     "--yes.\n",
     &CCliCommands::Erase},
    {"language", 0, 1, false, "language [INDEX|NAME]",
     "Without an operand lists the device's languages (those of the installation's class) by device index,\n"
     "the current one marked with *. With a device index or a name from that list, makes it the device's\n"
     "language. Asks for confirmation unless --yes.\n",
     &CCliCommands::Language},
    {"firmware", 1, 1, false, "firmware FILE",
     "Programs firmware FILE (named F + family in three digits + ... + .FMW, a whole number of 1024-byte\n"
     "blocks) into the device. A coded device takes only a newer firmware of its own family; an uncoded one\n"
     "is coded for the family that FILE names. Asks for confirmation unless --yes. Ctrl+C does not stop the\n"
     "transfer: a device cut off halfway would have no working firmware.\n",
     &CCliCommands::Firmware},
    {"backup", 1, 1, false, "backup DIR",
     "Reads every slot that holds an image into folder DIR (made when missing): ori.ori, mod1.mod, "
     "mod2.mod,\n"
     "mod3.mod, then manifest.txt with the date (UTC), the port, the device's identity and one line per "
     "slot:\n"
     "slot, file, size, SHA-256 and description. Never overwrites an earlier backup: a DIR that already "
     "holds\n"
     "the manifest or a slot file is refused before the device is read.\n",
     &CCliCommands::Backup},
    {"verify", 2, 2, false, "verify SLOT FILE",
     "Reads slot SLOT (ori, mod1, mod2 or mod3) and compares it with FILE byte for byte; names the first\n"
     "offset that differs (or where the shorter one ends) and then ends with status 1.\n",
     &CCliCommands::Verify},
    {"journal", 0, 0, false, "journal [--since DATE] [--until DATE] [--search TEXT] [--sha256 HASH] [--csv]",
     "Lists the workshop journal, oldest first: every operation on a device by TRV2004 and trvctl on this\n"
     "computer for this user, with its time (local), result, slot and file. With --json the entries as the\n"
     "journal keeps them; with --csv a table for a spreadsheet.\n"
     "  --since DATE   entries from DATE (YYYY-MM-DD, local) on\n"
     "  --until DATE   entries up to and including DATE\n"
     "  --search TEXT  entries whose file, description, family, device or vehicle holds TEXT\n"
     "  --sha256 HASH  entries whose file or device bytes have this SHA-256 (or one that begins so)\n"
     "  --csv          comma-separated values; ';' and a byte-order mark where the decimal separator is a\n"
     "                 comma\n",
     &CCliCommands::Journal},
    {"diff", 2, 2, false, "diff FILE1 FILE2",
     "Compares two image files: identical, the same base with the regions that were changed, or a different\n"
     "base (not made from the same original, or cut short). Lists the regions (offset and length). A longer\n"
     "file whose tail is all 0xFF is taken as padded. Ends with status 0 whatever the verdict.\n",
     &CCliCommands::Diff},
    {"ports", 0, 0, false, "ports",
     "Lists the port map (COMn and its device path) with what stands in the way of each port: missing, no\n"
     "permission, held by another process, or usable; and whether an FTDI adapter is attached for the\n"
     "USB channel. Below a port: its stable name under /dev/serial/by-id (use it in the port map, it\n"
     "stays whichever socket the adapter is in) and, for a USB adapter, its vendor and product ids,\n"
     "maker, product name and serial number. Needs no device.\n",
     &CCliCommands::Ports},
    {"wait", 0, 0, false, "wait [--timeout S]",
     "Waits until a device answers on a port of the port map or on the USB adapter, and prints that port\n"
     "(COMn or USB). The device is looked for at once, whenever a port of the map or an FTDI adapter\n"
     "appears, and every 5 s besides; ports held by another program are left alone. Ends with status 1\n"
     "when none answered within S seconds (default: no limit) or at Ctrl+C. For scripts:\n"
     "trvctl wait --timeout 60 && trvctl backup DIR\n"
     "  --timeout S  give up after S seconds (a decimal number)\n",
     &CCliCommands::Wait},
};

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
    std::string text =
        "Usage: trvctl [--port PORT] [--trace FILE] [--yes] [--json] COMMAND [ARGUMENTS]\n"
        "Drives a Trevalion device from a terminal or a script, with the settings and rules of\n"
        "TRV2004. trvctl COMMAND --help shows one command.\n"
        "\n"
        "Commands:\n";
    for (const CliCommandInfo& command : Commands) {
        text += "  " + std::string(command.synopsis) + "\n";
        std::string_view help = command.help;
        while (!help.empty()) {
            const std::size_t end = help.find('\n');
            text += "      " + std::string(help.substr(0, end)) + "\n";
            help.remove_prefix(end == std::string_view::npos ? help.size() : end + 1);
        }
    }
    text += "\n"
            "Slots: ori (Originale), mod1, mod2, mod3 (Modificato #1..#3).\n"
            "Messages of the device and of the link start with their result code.\n"
            "\n"
            "Exit status:\n"
            "  0  success\n"
            "  1  a device or link error\n"
            "  2  wrong usage\n"
            "  3  a file that cannot be read or written (or that the device cannot take)\n"
            "  4  declined at a confirmation\n"
            "\n"
            "Options:\n";
    text += PortOptionHelp();
    text += "                without it the device is looked for on every mapped port, then on USB\n"
            "  --trace FILE  append a trace of the link to FILE for support: the port opened, every frame\n"
            "                sent (>) and received (<) in hex with the time, and each result code (=); the\n"
            "                access code and the key are masked (**)\n"
            "  --yes         answer yes to every confirmation\n"
            "  --json        print one JSON object on standard output\n"
            "  -h, --help    show this text; trvctl COMMAND --help shows a command's\n"
            "\n";
    text += EnvironmentHelp();
    return text;
}

std::string CliCommandHelp(const CliCommandInfo& command) {
    return "Usage: trvctl [--port PORT] [--trace FILE] [--yes] [--json] " + std::string(command.synopsis) +
           "\n" + command.help;
}

bool CCliArguments::Parse(std::span<const std::string> words, std::string& error) {
    bool optionsEnded = false;
    bool journalOptions = false;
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
        if (const auto equals = word.find('='); word.starts_with("--") && equals != std::string::npos) {
            name = word.substr(0, equals);
            value = word.substr(equals + 1);
            hasValue = true;
        }
        const auto takeValue = [&]() {
            if (hasValue)
                return true;
            if (i + 1 >= words.size()) {
                error = "option " + name + " needs a value";
                return false;
            }
            value = words[++i];
            return true;
        };
        if (name == "--") {
            optionsEnded = true;
        } else if (name == "--port") {
            if (!takeValue())
                return false;
            port = value;
        } else if (name == "--trace") {
            if (!takeValue())
                return false;
            trace = value;
        } else if (name == "--timeout") {
            if (!takeValue())
                return false;
            timeout = value;
            hasTimeout = true;
        } else if (name == "--description") {
            if (!takeValue())
                return false;
            description = value;
            hasDescription = true;
        } else if (name == "--since" || name == "--until" || name == "--search" || name == "--sha256") {
            if (!takeValue())
                return false;
            (name == "--since"    ? since
             : name == "--until"  ? until
             : name == "--search" ? search
                                  : sha256) = value;
            journalOptions = true;
        } else if (hasValue) {
            error = "option " + name + " takes no value";
            return false;
        } else if (name == "--yes" || name == "-y") {
            yes = true;
        } else if (name == "--json") {
            json = true;
        } else if (name == "--help" || name == "-h") {
            help = true;
        } else if (name == "--verify") {
            verify = true;
        } else if (name == "--csv") {
            csv = journalOptions = true;
        } else {
            error = "unknown option " + word;
            return false;
        }
    }
    if (!positional.empty()) {
        command = FindCliCommand(positional.front());
        if (!command) {
            error = "unknown command " + positional.front();
            return false;
        }
        operands.assign(positional.begin() + 1, positional.end());
    }
    if (help)
        return true;
    if (!command) {
        error = "no command given";
        return false;
    }
    if ((hasDescription || verify) && !command->writeOptions) {
        error = std::string(hasDescription ? "--description" : "--verify") + " belongs to the write command";
        return false;
    }
    if (journalOptions && std::string_view(command->name) != "journal") {
        error = "--since, --until, --search, --sha256 and --csv belong to the journal command";
        return false;
    }
    if (hasTimeout && std::string_view(command->name) != "wait") {
        error = "--timeout belongs to the wait command";
        return false;
    }
    const int count = static_cast<int>(operands.size());
    if (count < command->minOperands || count > command->maxOperands) {
        error = std::string(count < command->minOperands ? "missing operand" : "too many operands") +
                " for " + command->name + "; usage: trvctl " + command->synopsis;
        return false;
    }
    return true;
}

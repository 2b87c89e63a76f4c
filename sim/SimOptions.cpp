/*
 * Turns the command line of trvsim into the fields of SimOptions and holds its help text. The
 * arguments are walked once from left to right, each value coming from behind an equals sign or
 * from the next argument, and the first error ends the walk with a message. Numbers are checked
 * here, while fault texts and settings are only collected, in the order given. Fields whose option
 * is absent keep the defaults of the struct.
 */
#include "sim/SimOptions.h"

#include <charconv>

namespace {

// Accepts a plain decimal number with nothing around it: "+5", " 5" and "5s" are refused, and so
// are 0 and numbers too large for int.
bool parsePositive(const std::string& text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value > 0;
}

} // namespace

// Fields set before an error stay set, so the caller has to look at the result before it uses
// them.
bool SimOptions::parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        std::string value;
        // Only the first equals sign splits, and only after "--": "--set=family=0" becomes the
        // option "--set" with the value "family=0".
        auto equals = option.find('=');
        bool inlineValue = option.starts_with("--") && equals != std::string::npos;
        if (inlineValue) {
            value = option.substr(equals + 1);
            option = option.substr(0, equals);
        }
        if (option == "--help" || option == "-h") {
            // Parsing goes on from here, so a wrong option later in the line still gives an error.
            help = true;
            continue;
        }
        if (option == "--version") {
            version = true;
            continue;
        }
        // The options that need a value. A name added here also needs its own branch below,
        // because the last else treats whatever is left as --set.
        static const char* const withValue[] = {"--state", "--link",  "--device",    "--baud",
                                                "--trace", "--fault", "--idle-exit", "--set"};
        bool known = false;
        for (const char* name : withValue)
            known = known || option == name;
        // Checked before a value is fetched, so a misspelt last option is reported as unknown and
        // not as lacking a value.
        if (!known) {
            error = "unknown option " + option + " (see --help)";
            return false;
        }
        if (!inlineValue) {
            if (i + 1 >= argc) {
                error = option + " needs a value";
                return false;
            }
            // Takes the next argument whatever it looks like and steps over it: in "--link
            // --trace" the link path is "--trace".
            value = argv[++i];
        }
        if (option == "--state") {
            stateDir = value;
        } else if (option == "--link") {
            linkPath = value;
        } else if (option == "--device") {
            devicePath = value;
        } else if (option == "--trace") {
            tracePath = value;
        } else if (option == "--fault") {
            // Faults and settings add up over repeated options; for the other options the last
            // value given replaces the earlier ones.
            faults.push_back(value);
        } else if (option == "--baud") {
            if (!parsePositive(value, baud)) {
                error = "--baud needs a positive number of bits per second";
                return false;
            }
        } else if (option == "--idle-exit") {
            if (!parsePositive(value, idleExitSeconds)) {
                error = "--idle-exit needs a positive number of seconds";
                return false;
            }
        } else {
            auto keyEnd = value.find('=');
            // The key must not be empty, but the value may be, and it may hold further equals
            // signs: "description=a=b" gives the key "description" and the value "a=b".
            if (keyEnd == std::string::npos || keyEnd == 0) {
                error = "--set needs KEY=VALUE";
                return false;
            }
            settings.emplace_back(value.substr(0, keyEnd), value.substr(keyEnd + 1));
        }
    }
    return true;
}

// Returns a raw string, so line breaks and quotes stand as typed and only a closing parenthesis
// followed by a quote ends it. The command and kind names repeat the tables that --fault is read
// against, and the default 8189 repeats the server's constant; a change there has to be made here
// too.
const char* SimOptions::helpText() {
    return R"(Usage: trvsim [OPTION]...
Simulates a Trevalion device on a pseudo-terminal, for trying TRV2004 without hardware and for its tests.
The first line of output is the path of the terminal that the device answers on; point the program's
port map at it (or at the --link path).

Options:
  --state DIR         keep the device in folder DIR: device.txt (key=value lines), slot1.bin..slot4.bin
                      (slot images), firmware.bin (last firmware programmed). A folder without device.txt
                      starts as the default device. Every change is saved at once. Without --state the
                      device lives in memory and is lost at exit.
  --set KEY=VALUE     change one key of the state at start (repeatable), for example --set family=0
                      (uncoded device), --set slots=1 (only the original), --set accesscode=2004. Keys:
                      hardware firmware family mcode rcode description accesscode imagesize blocksize
                      regionoffset regionlength slots slot1.description .. slot4.description
                      languages (NAME[:MARKER]|...) language seed
  --link PATH         also make PATH a symbolic link to the terminal (removed at exit)
  --device PATH       answer on this serial device instead of a new pseudo-terminal
  --baud N            take and send bytes at the rate of a line of N baud (10 bits a byte), so that
                      transfers last as long as on the wire; without it the device answers at once
  --trace FILE        write one line per frame to FILE: "> " and the request bytes in hex, "< " and
                      the reply bytes as sent, "? " and bytes that never made a whole request
  --fault FAULT       misbehave on purpose (repeatable). FAULT is COMMAND[#N]:KIND[=VALUE]:
                      COMMAND  a command name (ReadIdentity ReadSlotStatus OpenSlotRead ReadBlock
                               OpenSlotWrite WriteBlock CloseSlotWrite ReadLanguages SetLanguage Ping
                               DeleteSlot RequestSeed SendKey BeginProgramming SendProgramBlock
                               EndProgramming), a command byte such as 0x04, or * for any request
                      #N       only the N-th request of that command (counted from 1); without it, all
                      KIND     noreply         send nothing (the request is carried out)
                               badsum          spoil the reply's checksum
                               short[=K]       cut the last K bytes (default 1) off the reply
                               echo            send the request back instead of the reply
                               extra[=K]       send K bytes (default 1) after the reply
                               delay=MS        send the reply MS milliseconds late, deaf meanwhile
                               late=MS         send the reply MS milliseconds late, taking the requests
                                               that arrive meanwhile and answering them in order after it
                               error=CODE[,TEXT]  answer with device error CODE, with TEXT if given;
                                               the request is not carried out
                               blocksize[=N]   announce block size N (default 8189) when a slot is opened
                               fillcount[=N]   answer a block read with a fill reply of N bytes (default:
                                               one block beyond the end of the image)
                      e.g. --fault ReadBlock#3:noreply --fault 'DeleteSlot:error=5,Flash guasta'
  --idle-exit SECONDS end after SECONDS without a request
  -h, --help          show this text
  --version           show the version

trvsim ends cleanly on SIGINT or SIGTERM. Exit status: 0 after a clean end, 1 when the line fails,
2 for a wrong option or state.
)";
}

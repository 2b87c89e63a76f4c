/*
 * Runs one parsed command and holds what the commands share: settings, the device link, the trace,
 * the port name and the ways to ask, report and fail. Run prepares the settings and the link's
 * options, then calls the function from the command's table row. A device command calls Connect
 * first, then ReadDeviceIdentity and the reads. Helpers return 0 to go on; any other value is an
 * exit status, already reported, which the caller passes up unchanged.
 */
#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "base/SystemError.h"
#include "cli/CliTexts.h"
#include "cli/ConsoleSignals.h"
#include "device/DeviceErrorText.h"
#include "device/DeviceSearch.h"
#include "device/JournalOperation.h"
#include "settings/Journal.h"
#include "settings/JournalSettings.h"
#include "settings/RegistryHive.h"
#include "slots/DeviceText.h"
#include "slots/LinkIdentity.h"
#include "slots/SlotDownload.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>

namespace {

// A whole decimal number in 1..maximum, or 0.
int NumberIn(const std::string& text, int maximum) {
    // At most four digits keep std::stoi from overflowing. With a maximum of 255, "007" gives 7,
    // while "256", "0" and "-1" give 0.
    if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), ::isdigit))
        return 0;
    const int value = std::stoi(text);
    return value <= maximum ? value : 0;
}

} // namespace

// The arguments must hold a command. Parse also succeeds without one for --help and --version, so
// those are dealt with before this object is made.
CCliCommands::CCliCommands(const CCliArguments& arguments, CCliOutput& out, std::istream& in)
    : args(arguments), output(out), answers(in), commandName(arguments.command->name) {}

int CCliCommands::Run() {
    // A bundle is wanted most when the settings cannot be read: it says so itself.
    if (args.command->run == &CCliCommands::Support)
        return Support();
    try {
        CAppRegistry::CDefaults defaults;
        settings.EnsureDefaults();
        settings.Load();
        ProgramJournal().KeepMonths = LoadJournalKeepMonths();
        defaults.Store();
    } catch (const std::exception& error) {
        return Fail(CliExit::FileError, error.what());
    }
    // Attached before any command runs, so that the trace sees the connection from its start.
    if (!args.trace.empty()) {
        trace = std::make_unique<CFrameTrace>(args.trace);
        if (!trace->Good())
            return Fail(CliExit::FileError, CliFormat(CliText::CannotWriteTo, {args.trace}));
        cmd.SetTrace(trace.get());
        if (const std::string note = CRegistryHive::TakeCopyNote(); !note.empty())
            trace->Note(note);
    }
    cmd.SetPortMap(settings.PortMap);
    cmd.SetCancelFlag(&cancel);
    // Lives until Run returns and so covers the whole command; cmd watches the same cancel flag.
    const CInterruptCatch interrupt(&cancel);
    families.LoadFamilies();

    // The table holds a pointer to a member function, called here on this object.
    return (this->*args.command->run)();
}

// ---- Link

int CCliCommands::Connect() {
    // Accepts nothing, "usb", "comN" or a device path. The first two search for the device, the
    // others open exactly the port named. On success portName holds the name that later output
    // uses.
    const std::string& port = args.port;
    if (port.empty()) {
        const int result = FindDevice(cmd);
        if (result != 0)
            return Fail(CliExit::DeviceError, NoDeviceText(cmd.GetBusyPorts(), settings.PortMap), result);
        portName = cmd.GetPortName();
        return 0;
    }
    if (Lower(port) == "usb") {
        // With no COM port to probe, discovery selects the USB channel.
        cmd.SetPortMap({});
        const int result = FindDevice(cmd);
        if (result != 0)
            return Fail(CliExit::DeviceError, LoadStr(IdDeviceNotConnected) + " (USB)", result);
        portName = "USB";
        return 0;
    }
    // A copy, so that a path added below does not change the settings.
    std::map<int, std::string> portMap = settings.PortMap;
    int number = 0;
    // "com12" gives 12 in any case of letters. A bare "COM" is too short and ends in the usage
    // message on the form of a port.
    if (port.size() > 3 && Lower(port.substr(0, 3)) == "com") {
        number = NumberIn(port.substr(3), 255);
        if (number == 0)
            return Usage(CliFormat(CliText::PortOutOfRange, {port}));
        if (!portMap.contains(number))
            return Fail(CliExit::DeviceError, CliFormat(CliText::PortNotMapped, {std::to_string(number)}));
        portName = "COM" + std::to_string(number);
    } else if (port.front() == '/' || port.front() == '\\') {
        // A path already in the map keeps its number; the comparison is exact, capitals included.
        const auto mapped =
            std::find_if(portMap.begin(), portMap.end(), [&](auto& p) { return p.second == port; });
        if (mapped != portMap.end()) {
            number = mapped->first;
        } else {
            // A path outside the map gets the first free number for this run only.
            for (number = 1; portMap.contains(number); ++number) {
            }
            portMap[number] = port;
            cmd.SetPortMap(portMap);
        }
        portName = port;
    } else {
        return Usage(CliFormat(CliText::PortForm, {port}));
    }
    const int result = cmd.OpenComPort(number);
    // Positive results are system error codes with a text of their own; a negative one means that
    // the line could not be set up. The failure carries PortOpenError in both cases.
    if (result != 0) {
        const std::string reason = result > 0 ? SystemErrorText(result) : LoadStr(CliText::LineNotSetUp);
        // A COM name is followed by the path it maps to, as in "COM3 (/dev/ttyUSB0)"; a port given
        // as a path is not repeated.
        const std::string where =
            portName == portMap[number] ? portName : portName + " (" + portMap[number] + ")";
        return Fail(CliExit::DeviceError, LoadStr(IdPortOpenError) + " " + where + ": " + reason,
                    CPalCmd::PortOpenError);
    }
    return 0;
}

int CCliCommands::ReadDeviceIdentity(Identity& id) {
    const int result = JournaledExchange(cmd, JournalOperations::Link, 0, [&] {
        return cmd.ReadIdentity(id.hardware, id.firmware, id.rCode, id.mCode, id.family, id.description);
    });
    if (result != 0)
        return DeviceFailure(result);
    // A link forgets the car of the one before; the options name the car on the bench now.
    if (!args.vehicleOption.empty())
        ProgramJournal().SetVehicle({args.plate, args.vin, args.km, args.customer});
    return 0;
}

int CCliCommands::ReadLanguages(int& current, std::vector<std::string>& names, std::vector<int>& indexes) {
    cmd.SetLanguageClass(settings.LanguageClass);
    const int result = cmd.ReadLanguages(current, names, indexes);
    if (result != 0)
        return DeviceFailure(result);
    for (std::string& name : names)
        name = TrimBlanks(Utf8FromLatin1(name));
    return 0;
}

// Fills the JSON object and the plain text in one pass. The names and indexes run in parallel, and
// current is compared with the device's index, not with the position in the list.
void CCliCommands::AddLanguages(CJsonValue& object, std::ostream& text, const std::string& indent,
                                int current, const std::vector<std::string>& names,
                                const std::vector<int>& indexes) {
    CJsonValue languages = CJsonValue::Array();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool isCurrent = indexes[i] == current;
        languages.Push(
            CJsonValue::Object().Set("index", indexes[i]).Set("name", names[i]).Set("current", isCurrent));
        text << indent << (isCurrent ? "* " : "  ") << indexes[i] << "  " << CCliOutput::Printable(names[i])
             << '\n';
    }
    object.Set("languages", std::move(languages)).Set("currentLanguage", current);
}

// ---- Answers and failures

bool CCliCommands::Confirm(const std::string& question) {
    if (args.yes)
        return true;
    output.Err() << question << " [" << LoadStr(CliText::YesNo) << "] ";
    output.Err().flush();
    std::string answer;
    // End of input counts as a no, so a script without answers does not go ahead unless it passes
    // --yes.
    return std::getline(answers, answer) && IsYesAnswer(answer);
}

int CCliCommands::ReadSlot(CSlotDownload& download, int slot, const std::string& label) {
    int result = 0;
    {
        std::optional<CCliProgress> bar;
        download.Hooks = BarHooks(bar, CSlotDownload::ReadingText, label);
        result = download.Read(slot, settings.AccessCode);
    }
    // Not a code from the device, so it gets its own text instead of going through DeviceFailure.
    if (result == CSlotDownload::OutOfMemory)
        return Fail(CliExit::DeviceError, LoadStr(IdOutOfMemory));
    return result != 0 ? DeviceFailure(result) : 0;
}

int CCliCommands::DeviceFailure(int code) {
    return Fail(CliExit::DeviceError, DeviceErrorText(code, Utf8FromLatin1(cmd.GetDeviceErrorText())), code);
}

int CCliCommands::Fail(int status, const std::string& message, int code) {
    return output.Failure(commandName, status, code, message);
}

int CCliCommands::Usage(const std::string& message) {
    return Fail(CliExit::Usage, message);
}

int CCliCommands::Declined() {
    return Fail(CliExit::Declined, LoadStr(CliText::Declined));
}

// Gives 1 to 4, the numbers that ReadSlot takes, or 0 for an unknown name. With modifiedOnly the
// original is skipped and its name counts as unknown.
int CCliCommands::SlotCode(const std::string& name, bool modifiedOnly) {
    for (int i = modifiedOnly ? 1 : 0; i < 4; ++i)
        if (Lower(name) == SlotOperandNames[i])
            return i + 1;
    return 0;
}

std::string CCliCommands::Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string CCliCommands::Hex(std::size_t value) {
    // Room for "0x", the 16 digits of a 64-bit value and the ending null; 255 gives "0xFF".
    char text[24];
    std::snprintf(text, sizeof text, "0x%zX", value);
    return text;
}

// The first hook starts a bar when the work enters barStage and removes it on any other stage; the
// second advances it while there is one. The label and stage are copied, but bar is held by
// reference and has to outlive the calls.
WorkHooks CCliCommands::BarHooks(std::optional<CCliProgress>& bar, int barStage, const std::string& label) {
    return {[&bar, barStage, label](int stage) {
                if (stage == barStage)
                    bar.emplace(label);
                else
                    bar.reset();
            },
            [&bar](int done, int total) {
                if (bar)
                    bar->BlockDone(done, total);
            }};
}

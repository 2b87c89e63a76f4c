#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "base/SystemError.h"
#include "base/Utf8Path.h"
#include "cli/BackupFolder.h"
#include "cli/BackupManifest.h"
#include "cli/CliLanguage.h"
#include "cli/CliProgress.h"
#include "cli/CliTexts.h"
#include "cli/ConsoleSignals.h"
#include "cli/ImageStreams.h"
#include "cli/PortProbe.h"
#include "device/DeviceErrorText.h"
#include "device/JournalOperation.h"
#include "firmware/FirmwareChoice.h"
#include "firmware/FirmwareFiles.h"
#include "firmware/FirmwareProgrammer.h"
#include "settings/DurableFile.h"
#include "settings/Journal.h"
#include "settings/JournalSettings.h"
#include "slots/DeviceErase.h"
#include "slots/DeviceText.h"
#include "slots/ImageFile.h"
#include "slots/LinkIdentity.h"
#include "slots/SlotControls.h"
#include "slots/SlotDownload.h"
#include "slots/SlotUpload.h"
#include "slots/UploadPlan.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <sstream>

namespace {

constexpr const char* SlotNames[] = {"ori", "mod1", "mod2", "mod3"};
constexpr int MaxDescription = 16;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A whole decimal number in 1..maximum, or 0.
int NumberIn(const std::string& text, int maximum) {
    if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), ::isdigit))
        return 0;
    const int value = std::stoi(text);
    return value <= maximum ? value : 0;
}

std::string Hex(std::size_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%zX", value);
    return text;
}

// The hooks of a transfer whose bar is drawn while the stage `barStage` runs.
WorkHooks BarHooks(std::optional<CCliProgress>& bar, int barStage, const std::string& label) {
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

} // namespace

CCliCommands::CCliCommands(const CCliArguments& arguments, CCliOutput& out, std::istream& in)
    : args(arguments), output(out), answers(in), commandName(arguments.command->name) {}

int CCliCommands::Run() {
    try {
        settings.EnsureDefaults();
        settings.Load();
        ProgramJournal().KeepMonths = LoadJournalKeepMonths();
    } catch (const std::exception& error) {
        return Fail(CliExit::FileError, error.what());
    }
    if (!args.trace.empty()) {
        trace = std::make_unique<CFrameTrace>(args.trace);
        if (!trace->Good())
            return Fail(CliExit::FileError, CliFormat(CliText::CannotWriteTo, {args.trace}));
        cmd.SetTrace(trace.get());
    }
    cmd.SetPortMap(settings.PortMap);
    cmd.SetCancelFlag(&cancel);
    const CInterruptCatch interrupt(&cancel);
    families.LoadFamilies();

    return (this->*args.command->run)();
}

// ---- Link

int CCliCommands::Connect() {
    const std::string& port = args.port;
    if (port.empty()) {
        const int result = cmd.FindDevice();
        if (result != 0)
            return Fail(CliExit::DeviceError, NoDeviceText(cmd.GetBusyPorts(), settings.PortMap), result);
        portName = cmd.GetPortName();
        return 0;
    }
    if (Lower(port) == "usb") {
        // With no COM port to probe, discovery selects the USB channel.
        cmd.SetPortMap({});
        const int result = cmd.FindDevice();
        if (result != 0)
            return Fail(CliExit::DeviceError, LoadStr(1104) + " (USB)", result);
        portName = "USB";
        return 0;
    }
    std::map<int, std::string> portMap = settings.PortMap;
    int number = 0;
    if (port.size() > 3 && Lower(port.substr(0, 3)) == "com") {
        number = NumberIn(port.substr(3), 255);
        if (number == 0)
            return Usage(CliFormat(CliText::PortOutOfRange, {port}));
        if (!portMap.contains(number))
            return Fail(CliExit::DeviceError, CliFormat(CliText::PortNotMapped, {std::to_string(number)}));
        portName = "COM" + std::to_string(number);
    } else if (port.front() == '/' || port.front() == '\\') {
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
    if (result != 0) {
        const std::string reason = result > 0 ? SystemErrorText(result) : LoadStr(CliText::LineNotSetUp);
        const std::string where =
            portName == portMap[number] ? portName : portName + " (" + portMap[number] + ")";
        return Fail(CliExit::DeviceError, LoadStr(1005) + " " + where + ": " + reason,
                    CPalCmd::PortOpenError);
    }
    return 0;
}

int CCliCommands::ReadDeviceIdentity(Identity& id) {
    const int result = JournaledExchange(cmd, JournalOperations::Link, 0, [&] {
        return cmd.ReadIdentity(id.hardware, id.firmware, id.rCode, id.mCode, id.family, id.description);
    });
    return result != 0 ? DeviceFailure(result) : 0;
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

// ---- Identity and status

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

int CCliCommands::ShowIdentity() {
    Identity id;
    int current = 0;
    std::vector<std::string> names;
    std::vector<int> indexes;
    if (int status = Connect(); status != 0)
        return status;
    if (int status = ReadDeviceIdentity(id); status != 0)
        return status;
    if (int status = ReadLanguages(current, names, indexes); status != 0)
        return status;
    std::string familyName;
    families.FindFamilyName(id.family, familyName);
    const std::string family = FamilyText(familyName, id.family);
    const std::string hardware = Utf8FromLatin1(id.hardware);
    const std::string firmware = Utf8FromLatin1(id.firmware);
    const std::string description = Utf8FromLatin1(id.description);

    CJsonValue object = CCliOutput::SuccessObject(commandName);
    object.Set("port", portName)
        .Set("hardware", hardware)
        .Set("firmware", firmware)
        .Set("family", id.family)
        .Set("familyName", family)
        .Set("description", description);
    std::ostringstream text;
    text << "port         " << portName << "\nhardware     " << CCliOutput::Printable(hardware)
         << "\nfirmware     " << CCliOutput::Printable(firmware) << "\nfamily       " << id.family << "  "
         << family << "\ndescription  " << CCliOutput::Printable(description) << "\nlanguages\n";
    AddLanguages(object, text, "  ", current, names, indexes);
    output.Success(object, text.str());
    return CliExit::Success;
}

int CCliCommands::Status() {
    if (int status = Connect(); status != 0)
        return status;
    std::array<bool, 4> present{};
    std::array<std::string, 3> descriptions;
    const int result = JournaledExchange(cmd, JournalOperations::Inspection, 0,
                                         [&] { return cmd.ReadSlotStatus(present, descriptions); });
    if (result != 0)
        return DeviceFailure(result);
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    CJsonValue slots = CJsonValue::Array();
    std::ostringstream text;
    for (std::size_t i = 0; i < present.size(); ++i) {
        CJsonValue slot = CJsonValue::Object();
        slot.Set("slot", SlotNames[i]).Set("present", present[i]);
        text << SlotNames[i] << std::string(6 - std::strlen(SlotNames[i]), ' ')
             << LoadStr(OriginalStatusId(present[i]));
        if (i > 0) {
            const std::string description = TrimBlanks(Utf8FromLatin1(descriptions[i - 1]));
            slot.Set("description", description);
            if (!description.empty())
                text << "  " << CCliOutput::Printable(description);
        }
        text << '\n';
        slots.Push(std::move(slot));
    }
    object.Set("slots", std::move(slots));
    output.Success(object, text.str());
    return CliExit::Success;
}

// ---- Download and upload

int CCliCommands::Read() {
    const int slot = SlotCode(args.operands[0], false);
    if (slot == 0)
        return Usage(CliFormat(CliText::UnknownSlot, {args.operands[0]}));
    const std::string& file = args.operands[1];
    const bool toOutput = file == "-";
    // A target that cannot take the image is found out before the slot is transferred, not after.
    if (toOutput && args.json)
        return Usage(LoadStr(CliText::JsonWithImageOutput));
    if (toOutput && StandardOutputIsTerminal())
        return Fail(CliExit::FileError, LoadStr(CliText::OutputIsTerminal));
    if (const std::error_code error = toOutput ? std::error_code() : CheckTargetFolder(file))
        return Fail(CliExit::FileError, CannotCreateText(file, error));
    if (int status = Connect(); status != 0)
        return status;
    // The journal's entry of the read names the device it came from.
    Identity id;
    if (int status = ReadDeviceIdentity(id); status != 0)
        return status;
    CSlotDownload download(cmd);
    if (int status = ReadSlot(download, slot, LoadStr(1106)); status != 0)
        return status;
    const std::size_t size = download.Image().size();
    const std::string done =
        CliFormat(CliText::BytesRead, {CCliOutput::Printable(file), std::to_string(size)});
    if (toOutput) {
        if (const std::string error = WriteImageToStandardOutput(download.Image()); !error.empty())
            return Fail(CliExit::FileError, error);
        output.Err() << done << '\n';
        return CliExit::Success;
    }
    if (const std::string error = download.Save(Utf8Path(file)); !error.empty())
        return Fail(CliExit::FileError, error);
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    object.Set("slot", args.operands[0]).Set("file", file).Set("size", static_cast<int>(size));
    output.Success(object, done + "\n");
    return CliExit::Success;
}

int CCliCommands::Write() {
    const int slot = SlotCode(args.operands[0], false);
    if (slot == 0)
        return Usage(CliFormat(CliText::UnknownSlot, {args.operands[0]}));
    const std::string& file = args.operands[1];
    DescriptionField field;
    if (slot != 1) {
        if (const int refused = MakeDescriptionField(slot, args.description, field); refused != 0)
            return Usage(LoadStr(refused));
        if (Latin1FromUtf8(TrimBlanks(args.description)).size() > MaxDescription)
            return Usage(LoadStr(839));
    } else {
        MakeDescriptionField(slot, {}, field);
    }
    std::vector<std::uint8_t> image;
    if (const std::string error =
            file == "-" ? ReadImageFromStandardInput(image) : LoadImageFile(file, image);
        !error.empty())
        return Fail(CliExit::FileError, error);

    if (int status = Connect(); status != 0)
        return status;
    Identity id;
    if (int status = ReadDeviceIdentity(id); status != 0)
        return status;
    std::array<bool, 4> present{};
    std::array<std::string, 3> descriptions;
    int result = cmd.ReadSlotStatus(present, descriptions);
    if (result != 0)
        return DeviceFailure(result);
    // The slots the window would offer after an inspection.
    const SlotControls allowed = InspectSlots(present, id.mCode, id.family);
    const bool offered =
        slot == 1 ? allowed.uploadOriginal : allowed.uploadModified[static_cast<std::size_t>(slot - 2)];
    if (!offered) {
        const std::string reason =
            allowed.notice != 0 ? LoadStr(allowed.notice) : LoadStr(CliText::OriginalPresent);
        return Fail(CliExit::DeviceError, reason);
    }
    if (!Confirm(LoadStr(UploadConfirmationId(slot, present[static_cast<std::size_t>(slot - 1)]))))
        return Declined();
    if (const int status = ConfirmUploadBase(slot, image); status != 0)
        return status;

    CSlotUpload upload(cmd);
    {
        std::optional<CCliProgress> bar;
        upload.Hooks = BarHooks(bar, CSlotUpload::SendingText, LoadStr(CSlotUpload::SendingText));
        upload.SourceFile = file == "-" ? std::filesystem::path() : Utf8Path(file);
        result = upload.Write(slot, field, settings.AccessCode, image);
    }
    if (result == CSlotUpload::RegionRefused)
        return Fail(CliExit::FileError, file + ": " + LoadStr(upload.RefusalId()));
    if (result != 0)
        return DeviceFailure(result);
    const int regionOffset = upload.RegionOffset();
    const std::vector<std::uint8_t>& region = upload.Region();

    CJsonValue object = CCliOutput::SuccessObject(commandName);
    object.Set("slot", args.operands[0])
        .Set("file", file)
        .Set("regionOffset", regionOffset)
        .Set("regionLength", static_cast<int>(region.size()));
    std::string text = LoadStr(411) + "\n";
    if (args.verify) {
        CSlotDownload readBack(cmd);
        if (int status = ReadSlot(readBack, slot, LoadStr(1108)); status != 0)
            return status;
        const std::vector<std::uint8_t>& slotImage = readBack.Image();
        const std::size_t end = static_cast<std::size_t>(regionOffset) + region.size();
        if (slotImage.size() < end)
            return Fail(CliExit::DeviceError,
                        CliFormat(CliText::ReadBackShort, {std::to_string(slotImage.size())}));
        const auto differs = std::mismatch(region.begin(), region.end(), slotImage.begin() + regionOffset);
        if (differs.first != region.end()) {
            const auto offset = static_cast<std::size_t>(regionOffset) +
                                static_cast<std::size_t>(differs.first - region.begin());
            return Fail(CliExit::DeviceError, CliFormat(CliText::ReadBackDiffers, {file, Hex(offset)}));
        }
        object.Set("verified", true);
        text += LoadStr(CliText::Verified) + "\n";
    }
    output.Success(object, text);
    return CliExit::Success;
}

// ---- Backup and verify

int CCliCommands::Backup() {
    const std::filesystem::path target = Utf8Path(args.operands[0]);
    // An earlier backup stops the run before the device is read.
    CBackupFolder folder;
    if (const std::string message = folder.Begin(target); !message.empty())
        return Fail(CliExit::FileError, message);
    const int status = BackupInto(folder);
    if (status != CliExit::Success && folder.Discard())
        output.Err() << "trvctl: "
                     << CCliOutput::Printable(CliFormat(CliText::PartialBackupRemoved, {Utf8Text(target)}))
                     << '\n';
    return status;
}

int CCliCommands::BackupInto(CBackupFolder& folder) {
    if (int status = Connect(); status != 0)
        return status;
    Identity id;
    if (int status = ReadDeviceIdentity(id); status != 0)
        return status;
    std::array<bool, 4> present{};
    std::array<std::string, 3> descriptions;
    if (const int result = cmd.ReadSlotStatus(present, descriptions); result != 0)
        return DeviceFailure(result);
    std::string familyName;
    families.FindFamilyName(id.family, familyName);

    BackupManifest manifest;
    manifest.date = UtcNow();
    manifest.port = portName;
    manifest.hardware = id.hardware;
    manifest.firmware = id.firmware;
    manifest.family = std::to_string(id.family) + "  " + FamilyText(familyName, id.family);
    manifest.description = Utf8FromLatin1(id.description);
    const std::string target = args.operands[0];
    CJsonValue slots = CJsonValue::Array();
    for (std::size_t i = 0; i < present.size(); ++i) {
        if (!present[i])
            continue;
        CSlotDownload download(cmd);
        if (int status = ReadSlot(download, static_cast<int>(i) + 1, LoadStr(1106) + " " + SlotNames[i]);
            status != 0)
            return status;
        const std::vector<std::uint8_t>& image = download.Image();
        BackupManifest::Slot slot{SlotNames[i], BackupFileName(SlotNames[i]),
                                  i > 0 ? TrimBlanks(Utf8FromLatin1(descriptions[i - 1])) : std::string(),
                                  Sha256Hex(image), image.size()};
        if (const std::string message =
                WriteThroughTemp(folder.Path() / slot.file, std::string(image.begin(), image.end()), false);
            !message.empty())
            return Fail(CliExit::FileError, message);
        slots.Push(CJsonValue::Object()
                       .Set("slot", slot.slot)
                       .Set("file", Utf8Text(Utf8Path(target) / slot.file))
                       .Set("size", static_cast<int>(slot.size))
                       .Set("sha256", slot.sha256)
                       .Set("description", slot.description));
        manifest.entries.push_back(std::move(slot));
    }
    for (const auto& [name, text] : {std::pair{BackupManifest::SumsFileName, manifest.Sums()},
                                     std::pair{BackupManifest::FileName, manifest.Text()}})
        if (const std::string message = WriteThroughTemp(folder.Path() / name, text, false); !message.empty())
            return Fail(CliExit::FileError, message);
    if (const std::string message = folder.Commit(); !message.empty())
        return Fail(CliExit::FileError, message);
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    object.Set("manifest", Utf8Text(Utf8Path(target) / BackupManifest::FileName))
        .Set("sums", Utf8Text(Utf8Path(target) / BackupManifest::SumsFileName))
        .Set("slots", std::move(slots));
    output.Success(object, CCliOutput::PrintableLines(manifest.Text()));
    return CliExit::Success;
}

int CCliCommands::Verify() {
    const int slot = SlotCode(args.operands[0], false);
    if (slot == 0)
        return Usage(CliFormat(CliText::UnknownSlot, {args.operands[0]}));
    const std::string& file = args.operands[1];
    std::vector<std::uint8_t> image;
    if (const std::string error = LoadImageFile(file, image); !error.empty())
        return Fail(CliExit::FileError, error);
    if (int status = Connect(); status != 0)
        return status;
    CSlotDownload download(cmd);
    if (int status = ReadSlot(download, slot, LoadStr(1108)); status != 0)
        return status;
    const std::vector<std::uint8_t>& slotImage = download.Image();
    const std::size_t common = std::min(image.size(), slotImage.size());
    const auto differs =
        std::mismatch(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(common), slotImage.begin());
    const auto offset = static_cast<std::size_t>(differs.first - image.begin());
    if (offset < common || image.size() != slotImage.size()) {
        std::string message = CliFormat(CliText::SlotDiffers, {args.operands[0], file, Hex(offset)});
        if (offset == common)
            message += CliFormat(CliText::SizesDiffer,
                                 {std::to_string(slotImage.size()), std::to_string(image.size())});
        return Fail(CliExit::DeviceError, message);
    }
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    object.Set("slot", args.operands[0]).Set("file", file).Set("size", static_cast<int>(image.size()));
    output.Success(object, CliFormat(CliText::SlotIdentical, {args.operands[0], CCliOutput::Printable(file),
                                                              std::to_string(image.size())}) +
                               "\n");
    return CliExit::Success;
}

// ---- Delete, erase, device language

int CCliCommands::Delete() {
    const int slot = SlotCode(args.operands[0], true);
    if (slot == 0)
        return Usage(LoadStr(CliText::OnlyModifiedDeleted));
    if (int status = Connect(); status != 0)
        return status;
    if (!Confirm(LoadStr(1214)))
        return Declined();
    const int result =
        JournaledExchange(cmd, JournalOperations::Delete, slot, [&] { return cmd.DeleteSlot(slot); });
    if (result != 0)
        return DeviceFailure(result);
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    object.Set("slot", args.operands[0]);
    output.Success(object, LoadStr(411) + "\n");
    return CliExit::Success;
}

int CCliCommands::Erase() {
    if (int status = Connect(); status != 0)
        return status;
    Identity id;
    if (int status = ReadDeviceIdentity(id); status != 0)
        return status;
    if (!EraseAllowed(FirmwareVariantOf(id.firmware)))
        return Fail(CliExit::DeviceError, CliFormat(CliText::EraseStandardOnly, {id.firmware}));
    if (!Confirm(LoadStr(724)))
        return Declined();
    if (const int result = EraseDevice(cmd, settings.AccessCode); result != 0)
        return DeviceFailure(result);
    output.Success(CCliOutput::SuccessObject(commandName), LoadStr(1507) + "\n");
    return CliExit::Success;
}

int CCliCommands::Language() {
    if (int status = Connect(); status != 0)
        return status;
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
    std::size_t position = names.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool byIndex = !wanted.empty() && std::all_of(wanted.begin(), wanted.end(), ::isdigit) &&
                             wanted.size() < 4 && std::stoi(wanted) == indexes[i];
        if (byIndex || Lower(wanted) == Lower(names[i])) {
            position = i;
            break;
        }
    }
    if (position == names.size())
        return Usage(CliFormat(CliText::NoSuchLanguage, {wanted}));
    if (!Confirm(LoadStr(1210)))
        return Declined();
    const int result = JournaledExchange(cmd, JournalOperations::Language, 0,
                                         [&] { return cmd.SetLanguage(indexes[position]); });
    if (result != 0)
        return DeviceFailure(result);
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    object.Set("index", indexes[position]).Set("name", names[position]);
    output.Success(object, LoadStr(411) + "\n");
    return CliExit::Success;
}

// ---- Firmware

int CCliCommands::Firmware() {
    const std::filesystem::path file = Utf8Path(args.operands[0]);
    std::vector<std::uint8_t> image;
    if (const std::string error = LoadImageFile(Utf8Text(file), image); !error.empty())
        return Fail(CliExit::FileError, error);
    if (FirmwareBlockCount(image.size()) == 0)
        return Fail(CliExit::FileError, file.string() + ": " + LoadStr(722));
    if (int status = Connect(); status != 0)
        return status;
    Identity id;
    if (int status = ReadDeviceIdentity(id); status != 0)
        return status;
    const CFirmwareDevice device{id.family, FirmwareVariantOf(id.firmware), FirmwareVersionOf(id.firmware)};
    const CFirmwareFileChoice choice = JudgeFirmwareFile(file.filename().string(), device, families);
    if (choice.verdict == FirmwareVerdict::WrongFile)
        return Fail(CliExit::FileError, file.string() + ": " + LoadStr(722));
    if (choice.verdict == FirmwareVerdict::NotNeeded)
        return Fail(CliExit::DeviceError,
                    WindowText("PalInitDlg", "Programmazione non necessaria") + " (" + id.firmware + ")");

    const std::string request = WindowText("PalInitDlg", "E' stata richiesta la codifica della famiglia:") +
                                " " + FamilyText(choice.familyName, choice.family) + ", " + LoadStr(501) +
                                " " + choice.name.release;
    if (!Confirm(request))
        return Declined();
    CFirmwareProgrammer programmer(cmd);
    int result = 0;
    {
        // A device cut off halfway has no working firmware, so Ctrl+C does not stop this transfer.
        const CInterruptCatch ignore(nullptr);
        CCliProgress progress(LoadStr(1509));
        programmer.Hooks.Progress = [&](int done, int total) { progress.BlockDone(done, total); };
        result = programmer.Program(image, settings.AccessCode);
    }
    if (result != 0)
        return DeviceFailure(result);
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    object.Set("file", file.string()).Set("family", choice.family).Set("release", choice.name.release);
    output.Success(object, LoadStr(1511) + "\n");
    return CliExit::Success;
}

// ---- Ports

int CCliCommands::Ports() {
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    CJsonValue ports = CJsonValue::Array();
    std::ostringstream text;
    for (const auto& [number, path] : settings.PortMap) {
        const PortProbeResult probe = args.probe ? ProbePort(path) : LookAtPort(path);
        static const char* const states[] = {"missing",  "no-permission", "busy",   "usable",
                                             "unusable", "not-serial",    "present"};
        static const int stateTexts[] = {
            CliText::PortMissing,  CliText::PortNoPermission, CliText::PortBusy,   CliText::PortUsable,
            CliText::PortUnusable, CliText::PortNotSerial,    CliText::PortPresent};
        const auto state = static_cast<std::size_t>(probe.state);
        CJsonValue port = CJsonValue::Object();
        port.Set("port", "COM" + std::to_string(number)).Set("path", path).Set("state", states[state]);
        std::string hint;
        if (probe.state == PortState::NoPermission && !probe.group.empty()) {
            hint = CliFormat(CliText::JoinGroup, {probe.group});
            port.Set("group", probe.group).Set("hint", hint);
        } else if (probe.state == PortState::Unusable || probe.state == PortState::NotTerminal) {
            hint = probe.detail;
            port.Set("detail", probe.detail);
        }
        text << "COM" << number << "  " << CCliOutput::Printable(path) << "  " << LoadStr(stateTexts[state])
             << (hint.empty() ? "" : ": " + CCliOutput::Printable(hint)) << '\n';
        const PortOrigin origin = DescribePortOrigin(path);
        const std::string indent(std::to_string(number).size() + 5, ' ');
        if (!origin.byId.empty()) {
            port.Set("byId", origin.byId);
            text << indent << CCliOutput::Printable(origin.byId) << '\n';
        }
        if (!origin.vendorId.empty()) {
            port.Set("usb", CJsonValue::Object()
                                .Set("vendorId", origin.vendorId)
                                .Set("productId", origin.productId)
                                .Set("manufacturer", origin.manufacturer)
                                .Set("product", origin.product)
                                .Set("serial", origin.serial));
            text << indent
                 << CCliOutput::Printable("USB " + origin.vendorId + ':' + origin.productId + ' ' +
                                          origin.manufacturer + ' ' + origin.product +
                                          (origin.serial.empty()
                                               ? ""
                                               : ", " + CliFormat(CliText::SerialNumber, {origin.serial})))
                 << '\n';
        }
        ports.Push(std::move(port));
    }
    const int adapters = CountFtdiAdapters();
    object.Set("ports", std::move(ports)).Set("ftdiAdapters", std::max(adapters, 0));
    const int usbText = adapters == FtdiDriverMissing ? CliText::FtdiDriverMissing
                        : adapters > 0                ? CliText::FtdiAttached
                                                      : CliText::NoFtdiAttached;
    text << "USB  " << LoadStr(usbText) << '\n';
    output.Success(object, text.str());
    return CliExit::Success;
}

// ---- Answers and failures

bool CCliCommands::Confirm(const std::string& question) {
    if (args.yes)
        return true;
    output.Err() << question << " [" << LoadStr(CliText::YesNo) << "] ";
    output.Err().flush();
    std::string answer;
    return std::getline(answers, answer) && IsYesAnswer(answer);
}

int CCliCommands::ReadSlot(CSlotDownload& download, int slot, const std::string& label) {
    int result = 0;
    {
        std::optional<CCliProgress> bar;
        download.Hooks = BarHooks(bar, CSlotDownload::ReadingText, label);
        result = download.Read(slot, settings.AccessCode);
    }
    if (result == CSlotDownload::OutOfMemory)
        return Fail(CliExit::DeviceError, LoadStr(813));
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

int CCliCommands::SlotCode(const std::string& name, bool modifiedOnly) {
    for (int i = modifiedOnly ? 1 : 0; i < 4; ++i)
        if (Lower(name) == SlotNames[i])
            return i + 1;
    return 0;
}

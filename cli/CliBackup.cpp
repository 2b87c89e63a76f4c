// trvctl backup: every slot of the device into a new folder, with its manifest and checksums.

#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "base/Utf8Path.h"
#include "cli/BackupFolder.h"
#include "cli/BackupManifest.h"
#include "cli/CliTexts.h"
#include "settings/DurableFile.h"
#include "slots/DeviceText.h"
#include "slots/LinkIdentity.h"
#include "slots/SlotDownload.h"

#include <filesystem>

// Owns the temporary folder for the whole run, so that every early return of BackupInto, and an
// exception too, ends with the folder's destructor. BackupInto therefore cleans up nothing itself.
int CCliCommands::Backup() {
    const std::filesystem::path target = Utf8Path(args.operands[0]);
    // An earlier backup stops the run before the device is read.
    CBackupFolder folder;
    if (const std::string message = folder.Begin(target); !message.empty())
        return Fail(CliExit::FileError, message);
    const int status = BackupInto(folder);
    // Discarding here instead of leaving it to the destructor lets the user be told. The message
    // names the target, the only name the user knows.
    if (status != CliExit::Success && folder.Discard())
        output.Err() << "trvctl: "
                     << CCliOutput::Printable(CliFormat(CliText::PartialBackupRemoved, {Utf8Text(target)}))
                     << '\n';
    return status;
}

// Reads everything from the device first to last over one connection, writing each image as it
// arrives, and commits only when the checksums and manifest are written too. Each step returns its
// own failure status at once.
int CCliCommands::BackupInto(CBackupFolder& folder) {
    if (int status = Connect(); status != 0)
        return status;
    Identity id;
    if (int status = ReadDeviceIdentity(id); status != 0)
        return status;
    // Index 0 is the original, which has no description on the device; indexes 1 to 3 are the
    // modified slots, described at index i - 1.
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
    // The number is written in front of the text, so the family can be identified without relying
    // on the name lookup.
    manifest.family = std::to_string(id.family) + "  " + FamilyText(familyName, id.family);
    manifest.description = Utf8FromLatin1(id.description);
    const std::string target = args.operands[0];
    CJsonValue slots = CJsonValue::Array();
    for (std::size_t i = 0; i < present.size(); ++i) {
        if (!present[i])
            continue;
        CSlotDownload download(cmd);
        // Slot numbers on the device start at 1, so index 0 is read as slot 1.
        if (int status =
                ReadSlot(download, static_cast<int>(i) + 1, LoadStr(IdReading) + " " + SlotOperandNames[i]);
            status != 0)
            return status;
        const std::vector<std::uint8_t>& image = download.Image();
        BackupManifest::Slot slot{SlotOperandNames[i], BackupFileName(SlotOperandNames[i]),
                                  i > 0 ? TrimBlanks(Utf8FromLatin1(descriptions[i - 1])) : std::string(),
                                  Sha256Hex(image), image.size()};
        if (const std::string message =
                WriteThroughTemp(folder.Path() / slot.file, std::string(image.begin(), image.end()), false);
            !message.empty())
            return Fail(CliExit::FileError, message);
        // The path is built from the target and not from folder.Path(), because the temporary name
        // is gone after the commit. The object has to be filled before the slot is moved into the
        // manifest below.
        slots.Push(CJsonValue::Object()
                       .Set("slot", slot.slot)
                       .Set("file", Utf8Text(Utf8Path(target) / slot.file))
                       .Set("size", static_cast<int>(slot.size))
                       .Set("sha256", slot.sha256)
                       .Set("description", slot.description));
        manifest.entries.push_back(std::move(slot));
    }
    // Both texts are made from the complete entries, so this has to follow the loop.
    for (const auto& [name, text] : {std::pair{BackupManifest::SumsFileName, manifest.Sums()},
                                     std::pair{BackupManifest::FileName, manifest.Text()}})
        if (const std::string message = WriteThroughTemp(folder.Path() / name, text, false); !message.empty())
            return Fail(CliExit::FileError, message);
    // The last step that can fail; success is reported only after the folder bears its final name.
    if (const std::string message = folder.Commit(); !message.empty())
        return Fail(CliExit::FileError, message);
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    object.Set("manifest", Utf8Text(Utf8Path(target) / BackupManifest::FileName))
        .Set("sums", Utf8Text(Utf8Path(target) / BackupManifest::SumsFileName))
        .Set("slots", std::move(slots));
    output.Success(object, CCliOutput::PrintableLines(manifest.Text()));
    return CliExit::Success;
}

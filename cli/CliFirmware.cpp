// trvctl firmware: a firmware file programmed into the device, on the choice rules of the firmware dialog.

#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "base/Utf8Path.h"
#include "cli/CliLanguage.h"
#include "cli/CliProgress.h"
#include "cli/ConsoleSignals.h"
#include "firmware/FirmwareChoice.h"
#include "firmware/FirmwareFiles.h"
#include "firmware/FirmwareProgrammer.h"
#include "slots/ImageFile.h"
#include "slots/LinkIdentity.h"

#include <filesystem>

int CCliCommands::Firmware() {
    const std::filesystem::path file = Utf8Path(args.operands[0]);
    std::vector<std::uint8_t> image;
    // The file is read and its size checked before Connect, so an unreadable or unsuitable file
    // ends the command without any exchange with the device.
    if (const std::string error = LoadImageFile(Utf8Text(file), image); !error.empty())
        return Fail(CliExit::FileError, error);
    // A block count of 0 means that an image of this size cannot be programmed.
    if (FirmwareBlockCount(image.size()) == 0)
        return Fail(CliExit::FileError, file.string() + ": " + LoadStr(IdBadFirmwareFile));
    if (int status = Connect(); status != 0)
        return status;
    Identity id;
    if (int status = ReadDeviceIdentity(id); status != 0)
        return status;
    // The device's side of the choice: its family, and the variant and version taken from its
    // firmware text.
    const CFirmwareDevice device{id.family, FirmwareVariantOf(id.firmware), FirmwareVersionOf(id.firmware)};
    // The judgement rests on the file's name without its folder, not on its contents, so renaming
    // a firmware file can change the verdict.
    const CFirmwareFileChoice choice = JudgeFirmwareFile(file.filename().string(), device, families);
    if (choice.verdict == FirmwareVerdict::WrongFile)
        return Fail(CliExit::FileError, file.string() + ": " + LoadStr(IdBadFirmwareFile));
    // Counts as a device error, not a file error: the file is acceptable but the device does not
    // need it. The firmware it has now is shown in brackets.
    if (choice.verdict == FirmwareVerdict::NotNeeded)
        return Fail(CliExit::DeviceError,
                    WindowText("PalInitDlg", "Programmazione non necessaria") + " (" + id.firmware + ")");

    const std::string request = WindowText("PalInitDlg", "E' stata richiesta la codifica della famiglia:") +
                                " " + FamilyText(choice.familyName, choice.family) + ", " +
                                LoadStr(IdVersionWord) + " " + choice.name.release;
    if (!Confirm(request))
        return Declined();
    CFirmwareProgrammer programmer(cmd);
    // Declared outside the block so that the bar and the interrupt catch are both gone before the
    // result is reported. The bar's destructor ends its line, and a failure message then starts on
    // a fresh one.
    int result = 0;
    {
        // A device cut off halfway has no working firmware, so Ctrl+C does not stop this transfer.
        const CInterruptCatch ignore(nullptr);
        CCliProgress progress(LoadStr(IdProgrammingFlash));
        // The hook holds `progress` by reference, so Program may run only inside this block, while
        // the bar exists.
        programmer.Hooks.Progress = [&](int done, int total) { progress.BlockDone(done, total); };
        result = programmer.Program(image, settings.AccessCode);
    }
    if (result != 0)
        return DeviceFailure(result);
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    object.Set("file", file.string()).Set("family", choice.family).Set("release", choice.name.release);
    output.Success(object, LoadStr(IdProgrammingCompleted) + "\n");
    return CliExit::Success;
}

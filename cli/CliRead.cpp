// trvctl read: a slot of the device into a file or onto standard output.

#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "base/Utf8Path.h"
#include "cli/CliTexts.h"
#include "cli/ConsoleSignals.h"
#include "cli/ImageStreams.h"
#include "settings/DurableFile.h"
#include "slots/SlotDownload.h"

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
    if (int status = ReadSlot(download, slot, LoadStr(IdReading)); status != 0)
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

// trvctl write: a file into a slot, on the rules of the window, read back with --verify.

#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "base/Utf8Path.h"
#include "cli/CliProgress.h"
#include "cli/CliTexts.h"
#include "cli/ImageStreams.h"
#include "slots/DeviceText.h"
#include "slots/ImageFile.h"
#include "slots/SlotControls.h"
#include "slots/SlotDownload.h"
#include "slots/SlotUpload.h"
#include "slots/UploadPlan.h"

#include <algorithm>
#include <optional>

namespace {

// The description field of a modified slot, in bytes.
constexpr int MaxDescription = 16;

} // namespace

// Checks the operands, the description and the file before connecting, so that mistakes in them
// cost no device work. After that come the device's own state, the two confirmations, the upload
// and, on request, the read-back; nothing is uploaded until both confirmations have passed.
int CCliCommands::Write() {
    const int slot = SlotCode(args.operands[0], false);
    if (slot == 0)
        return Usage(CliFormat(CliText::UnknownSlot, {args.operands[0]}));
    const std::string& file = args.operands[1];
    DescriptionField field;
    if (slot != 1) {
        // A non-zero result is the string-table id of the refusal.
        if (const int refused = MakeDescriptionField(slot, args.description, field); refused != 0)
            return Usage(LoadStr(refused));
        // The limit counts Latin-1 bytes after trimming, not UTF-8 bytes: sixteen letters "é" take
        // 32 bytes as typed but 16 here, and pass.
        if (Latin1FromUtf8(TrimBlanks(args.description)).size() > MaxDescription)
            return Usage(LoadStr(IdNoDescription));
    } else {
        // The first slot takes no description, so one given on the command line is not used.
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
    // InspectSlots needs the identity's mCode and family to decide which slots may be written.
    if (int status = ReadDeviceIdentity(id); status != 0)
        return status;
    std::array<bool, 4> present{};
    std::array<std::string, 3> descriptions;
    int result = cmd.ReadSlotStatus(present, descriptions);
    if (result != 0)
        return DeviceFailure(result);
    // The slots the window would offer after an inspection.
    const SlotControls allowed = InspectSlots(present, id.mCode, id.family);
    // `uploadModified` starts at slot 2: slot 2 reads entry 0 and slot 4 reads entry 2.
    const bool offered =
        slot == 1 ? allowed.uploadOriginal : allowed.uploadModified[static_cast<std::size_t>(slot - 2)];
    if (!offered) {
        const std::string reason =
            allowed.notice != 0 ? LoadStr(allowed.notice) : LoadStr(CliText::OriginalPresent);
        return Fail(CliExit::DeviceError, reason);
    }
    // The question depends on whether the slot already holds something; `present` counts from
    // zero, so slot 1 reads entry 0.
    if (!Confirm(LoadStr(UploadConfirmationId(slot, present[static_cast<std::size_t>(slot - 1)]))))
        return Declined();
    if (const int status = ConfirmUploadBase(slot, image); status != 0)
        return status;

    CSlotUpload upload(cmd);
    {
        // Ends with this block, so a bar that was drawn is gone before any result or error is
        // printed.
        std::optional<CCliProgress> bar;
        upload.Hooks = BarHooks(bar, CSlotUpload::SendingText, LoadStr(CSlotUpload::SendingText));
        // Standard input has no path, so the source stays empty for it.
        upload.SourceFile = file == "-" ? std::filesystem::path() : Utf8Path(file);
        result = upload.Write(slot, field, settings.AccessCode, image);
    }
    // Here the image was refused rather than the device failing, so the exit code is that of a
    // file error and the file is named.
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
    std::string text = LoadStr(IdOperationCompleted) + "\n";
    if (args.verify) {
        CSlotDownload readBack(cmd);
        if (int status = ReadSlot(readBack, slot, LoadStr(IdVerifying)); status != 0)
            return status;
        const std::vector<std::uint8_t>& slotImage = readBack.Image();
        // With offset 256 and a region of 512 bytes, the slot must hold at least 768.
        const std::size_t end = static_cast<std::size_t>(regionOffset) + region.size();
        // Must come before the comparison, which reads region.size() bytes of the slot's image
        // without checking its end.
        if (slotImage.size() < end)
            return Fail(CliExit::DeviceError,
                        CliFormat(CliText::ReadBackShort, {std::to_string(slotImage.size())}));
        const auto differs = std::mismatch(region.begin(), region.end(), slotImage.begin() + regionOffset);
        if (differs.first != region.end()) {
            // Counted from the start of the image: a difference at byte 4 of a region at 256 is
            // reported as 260.
            const auto offset = static_cast<std::size_t>(regionOffset) +
                                static_cast<std::size_t>(differs.first - region.begin());
            return Fail(CliExit::DeviceError, CliFormat(CliText::ReadBackDiffers, {file, Hex(offset)}));
        }
        // Set only after a successful comparison; without --verify the member is absent. A failed
        // read-back returns earlier, so no success is printed although the upload has finished.
        object.Set("verified", true);
        text += LoadStr(CliText::Verified) + "\n";
    }
    output.Success(object, text);
    return CliExit::Success;
}

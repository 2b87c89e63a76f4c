// trvctl verify: a slot of the device compared with a file.

#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "cli/CliTexts.h"
#include "slots/ImageFile.h"
#include "slots/SlotDownload.h"

#include <algorithm>

// Loads the file before connecting, so an unreadable one is reported without any device work. The
// slot is then downloaded whole and compared byte by byte.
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
    if (int status = ReadSlot(download, slot, LoadStr(IdVerifying)); status != 0)
        return status;
    const std::vector<std::uint8_t>& slotImage = download.Image();
    // std::mismatch with three iterators does not check the end of the second range, so the
    // comparison stops at the shorter length.
    const std::size_t common = std::min(image.size(), slotImage.size());
    const auto differs =
        std::mismatch(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(common), slotImage.begin());
    // Equals `common` when no shared byte differs. A file of 100 bytes and a slot of 120 that
    // starts with the same 100 give offset 100.
    const auto offset = static_cast<std::size_t>(differs.first - image.begin());
    if (offset < common || image.size() != slotImage.size()) {
        std::string message = CliFormat(CliText::SlotDiffers, {args.operands[0], file, Hex(offset)});
        // Inside this branch an offset equal to `common` means that only the lengths differ; with
        // an earlier difference the sizes are not mentioned.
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

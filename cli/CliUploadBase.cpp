#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "cli/CliTexts.h"
#include "device/JournalOperation.h"
#include "files/UploadBaseCheck.h"
#include "settings/Journal.h"

int CCliCommands::ConfirmUploadBase(int slot, std::span<const std::uint8_t> image) {
    const UploadBaseCheck check = CheckUploadBase(ProgramJournal(), JournalDevice(cmd), slot, image);
    if (!check.DifferentBase())
        return 0;
    const std::string warning = UploadBaseWarning(check);
    if (args.force) {
        output.Err() << warning << '\n';
        return 0;
    }
    // A script that answers yes to everything has not seen this warning: it must ask for the write by name.
    if (args.yes)
        return Fail(CliExit::Declined, warning + "\n" + LoadStr(CliText::UseForce));
    return Confirm(warning + "\n" + LoadStr(IdUploadAnyway)) ? 0 : Declined();
}

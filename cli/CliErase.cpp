// trvctl erase: every slot of a standard device erased.

#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "cli/CliTexts.h"
#include "slots/DeviceErase.h"
#include "slots/LinkIdentity.h"

int CCliCommands::Erase() {
    if (int status = Connect(); status != 0)
        return status;
    Identity id;
    if (int status = ReadDeviceIdentity(id); status != 0)
        return status;
    // Judged from the firmware text just read, before the question, so the user is never asked to
    // confirm an erase that would be refused.
    if (!EraseAllowed(FirmwareVariantOf(id.firmware)))
        return Fail(CliExit::DeviceError, CliFormat(CliText::EraseStandardOnly, {id.firmware}));
    if (!Confirm(LoadStr(IdConfirmEraseAll)))
        return Declined();
    // Reached only after identity, permission and consent. The access code comes from the
    // installation's settings, and a result other than 0 becomes the command's failure.
    if (const int result = EraseDevice(cmd, settings.AccessCode); result != 0)
        return DeviceFailure(result);
    output.Success(CCliOutput::SuccessObject(commandName), LoadStr(IdEraseCompleted) + "\n");
    return CliExit::Success;
}

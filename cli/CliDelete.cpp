// trvctl delete: a modified slot removed from the device.

#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "cli/CliTexts.h"
#include "device/JournalOperation.h"

int CCliCommands::Delete() {
    // SlotCode gives 0 for any name it refuses, and the true limits it to the modified slots, so
    // "ori" ends here as a usage error before the device is contacted.
    const int slot = SlotCode(args.operands[0], true);
    if (slot == 0)
        return Usage(LoadStr(CliText::OnlyModifiedDeleted));
    if (int status = Connect(); status != 0)
        return status;
    // Asked only once the device has answered, and before JournaledExchange, so a declined
    // deletion returns without calling DeleteSlot.
    if (!Confirm(LoadStr(IdConfirmDeleteData)))
        return Declined();
    const int result =
        JournaledExchange(cmd, JournalOperations::Delete, slot, [&] { return cmd.DeleteSlot(slot); });
    if (result != 0)
        return DeviceFailure(result);
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    object.Set("slot", args.operands[0]);
    output.Success(object, LoadStr(IdOperationCompleted) + "\n");
    return CliExit::Success;
}

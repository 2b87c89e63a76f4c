// trvctl status: which slots the device holds, with their descriptions.

#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "device/JournalOperation.h"
#include "slots/DeviceText.h"
#include "slots/SlotControls.h"

#include <cstring>
#include <sstream>

// Gets presence and descriptions in one journaled exchange, then builds the JSON slots and the
// text table in the same loop, so both forms list the same slots in the same order.
int CCliCommands::Status() {
    if (int status = Connect(); status != 0)
        return status;
    std::array<bool, 4> present{};
    // One entry fewer than `present`, because the first slot has no description: index i reads
    // descriptions[i - 1], so i = 3 reads descriptions[2].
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
        slot.Set("slot", SlotOperandNames[i]).Set("present", present[i]);
        // A name of four characters gets two blanks. Names must not exceed six, since the unsigned
        // subtraction would wrap.
        text << SlotOperandNames[i] << std::string(6 - std::strlen(SlotOperandNames[i]), ' ')
             << LoadStr(OriginalStatusId(present[i]));
        if (i > 0) {
            const std::string description = TrimBlanks(Utf8FromLatin1(descriptions[i - 1]));
            slot.Set("description", description);
            // The JSON member is set even when empty; the text leaves it out.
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

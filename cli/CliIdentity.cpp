// trvctl identity: the device's identity and its languages.

#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "cli/CliTexts.h"
#include "slots/DeviceText.h"
#include "slots/LinkIdentity.h"

#include <sstream>

int CCliCommands::ShowIdentity() {
    Identity id;
    int current = 0;
    std::vector<std::string> names;
    std::vector<int> indexes;
    // Connection, identity and languages are all read before anything is printed, so a failure in
    // any of them leaves no half-written identity on standard output.
    if (int status = Connect(); status != 0)
        return status;
    if (int status = ReadDeviceIdentity(id); status != 0)
        return status;
    if (int status = ReadLanguages(current, names, indexes); status != 0)
        return status;
    std::string familyName;
    // The return value is not used: a family without a name is no error here, and FamilyText gets
    // the number as well as the name.
    families.FindFamilyName(id.family, familyName);
    const std::string family = FamilyText(familyName, id.family);
    // The device's texts are taken as Latin-1 and converted once, for JSON and terminal alike.
    // Byte E9 becomes C3 A9, and the control byte 9B becomes C2 9B, which Printable then shows as
    // \x9b.
    const std::string hardware = Utf8FromLatin1(id.hardware);
    const std::string firmware = Utf8FromLatin1(id.firmware);
    const std::string description = Utf8FromLatin1(id.description);

    CJsonValue object = CCliOutput::SuccessObject(commandName);
    // The object takes the converted texts as they are; Printable is applied only to the text for
    // people, so JSON readers get the device's own characters.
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

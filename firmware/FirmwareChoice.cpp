/*
 * Judges a firmware file for a device in two steps: the file's name must fit a family, then the
 * version read from that name is held against the device's variant and present version.
 */
#include "firmware/FirmwareChoice.h"

#include "device/PalFamTable.h"
#include "firmware/FamilyChoice.h"

bool VariantTakesVersion(char variant, int version) {
    return variant != 'K' || version >= 200;
}

FirmwareVerdict JudgeFirmwareVersion(int version, const CFirmwareDevice& device) {
    if (!VariantTakesVersion(device.variant, version))
        return FirmwareVerdict::WrongFile;
    // A coded device at 210 does not need 210 but takes 211; with family 0 the version is not
    // compared.
    if (device.family != 0 && version <= device.version)
        return FirmwareVerdict::NotNeeded;
    return FirmwareVerdict::Programmable;
}

CFirmwareFileChoice JudgeFirmwareFile(const std::string& fileName, const CFirmwareDevice& device,
                                      const CPalFamTable& families) {
    CFirmwareFileChoice choice;
    choice.family = device.family;
    if (device.family == 0) {
        // The loop runs on after a match, so the last matching family in table order counts.
        for (const std::string& offered : FamilyChoices(families, device.variant)) {
            if (ParseFirmwareName(fileName, FamilyNumberOf(offered))) {
                choice.family = FamilyNumberOf(offered);
                choice.familyName = offered;
            }
        }
    } else {
        families.FindFamilyName(device.family, choice.familyName);
    }
    const auto name = choice.family != 0 ? ParseFirmwareName(fileName, choice.family) : std::nullopt;
    // The verdict is still WrongFile here, its initial value.
    if (!name)
        return choice;
    choice.name = *name;
    choice.verdict = JudgeFirmwareVersion(name->version, device);
    return choice;
}

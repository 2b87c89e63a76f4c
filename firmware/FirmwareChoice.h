#pragma once

#include "firmware/FirmwareFiles.h"

#include <string>

class CPalFamTable;

// Whether a firmware may be programmed into a device: the one rule of the firmware dialog and of trvctl.
enum class FirmwareVerdict {
    Programmable,
    WrongFile, // "File firmware errato o mancante": not a firmware of a family the device is offered
    NotNeeded, // "Programmazione non necessaria": a coded device already at that version or a newer one
};

struct CFirmwareDevice {
    int family = 0;   // 0 for a device not yet coded
    char variant = 0; // the firmware's variant letter ('R', 'K', ...)
    int version = 0;  // hundredths
};

// Variant K is not given versions below 2.00.
bool VariantTakesVersion(char variant, int version);

// A firmware of `version` (hundredths) for the device: refused when its variant does not take it, not needed
// when the device is coded and already at that version or a newer one.
FirmwareVerdict JudgeFirmwareVersion(int version, const CFirmwareDevice& device);

struct CFirmwareFileChoice {
    FirmwareVerdict verdict = FirmwareVerdict::WrongFile;
    int family = 0;         // the device's own, or the one the file is named for when the device is uncoded
    std::string familyName; // as the family table names it
    CFirmwareName name;
};

// A firmware file chosen by name. A coded device keeps its family; an uncoded one takes the family the file
// is named for, among those offered to its variant.
CFirmwareFileChoice JudgeFirmwareFile(const std::string& fileName, const CFirmwareDevice& device,
                                      const CPalFamTable& families);

/*
 * Runs a table of device and file name pairs through JudgeFirmwareFile and compares the verdict
 * and the resulting family. A coded device needs a file of its own family with a higher version
 * than it has; an uncoded one (family 0) takes the family from the file name, provided its variant
 * is offered that family. A device {1, 'S', 105} may thus take F001_210.FMW, since 210 is above
 * 105, while one already at 210 or 300 needs nothing.
 */
#include "firmware/FirmwareChoice.h"

#include "device/PalFamTable.h"
#include "firmware/FamilyChoice.h"

#include <gtest/gtest.h>

namespace {

// Turns a verdict into words so that a failed comparison prints readable text instead of an enum
// number.
const char* VerdictName(FirmwareVerdict verdict) {
    switch (verdict) {
    case FirmwareVerdict::Programmable:
        return "programmable";
    case FirmwareVerdict::WrongFile:
        return "wrong file";
    case FirmwareVerdict::NotNeeded:
        return "not needed";
    }
    return "?";
}

} // namespace

TEST(FirmwareChoice, FileJudgedAgainstTheDevice) {
    CPalFamTable families;
    families.LoadFamilies();
    const struct {
        const char* name;
        CFirmwareDevice device;
        const char* file;
        FirmwareVerdict verdict;
        int family;
    } cases[] = {
        {"newer release of the family", {1, 'S', 105}, "F001_210.FMW", FirmwareVerdict::Programmable, 1},
        {"same release", {1, 'S', 210}, "f001_210.fmw", FirmwareVerdict::NotNeeded, 1},
        {"older release", {1, 'S', 300}, "F001_210.FMW", FirmwareVerdict::NotNeeded, 1},
        {"another family", {1, 'S', 105}, "F002_210.FMW", FirmwareVerdict::WrongFile, 1},
        {"no version digits", {1, 'S', 105}, "F001_X10.FMW", FirmwareVerdict::WrongFile, 1},
        {"uncoded takes the file's family", {0, 'S', 105}, "F013_100.FMW", FirmwareVerdict::Programmable, 13},
        {"uncoded, whatever its own version",
         {0, 'S', 900},
         "F013_100.FMW",
         FirmwareVerdict::Programmable,
         13},
        {"uncoded R: a family not offered to R",
         {0, 'R', 105},
         "F001_210.FMW",
         FirmwareVerdict::WrongFile,
         0},
        {"uncoded R: an R family", {0, 'R', 105}, "F014_210.FMW", FirmwareVerdict::Programmable, 14},
        {"K below 2.00", {1, 'K', 100}, "F001_150.FMW", FirmwareVerdict::WrongFile, 1},
        {"K from 2.00", {1, 'K', 100}, "F001_200.FMW", FirmwareVerdict::Programmable, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For a coded device the family stays its own even when the file is refused; an uncoded
        // one keeps 0 if the file's family is not offered to its variant.
        const CFirmwareFileChoice choice = JudgeFirmwareFile(c.file, c.device, families);
        EXPECT_STREQ(VerdictName(choice.verdict), VerdictName(c.verdict));
        EXPECT_EQ(choice.family, c.family);
        // The family text is checked only for an accepted file, by reading its leading number
        // back.
        if (choice.verdict == FirmwareVerdict::Programmable) {
            EXPECT_EQ(FamilyNumberOf(choice.familyName), c.family) << choice.familyName;
        }
    }
}

/*
 * Checks how the firmware text splits into variant and version, and how a family, the busy ports
 * and the current language are presented when something is unknown.
 */
#include "slots/LinkIdentity.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LinkIdentity, ReadsVariantAndVersionOfFirmwareText) {
    // In "S01.05" the second character is the variant and 1.05 becomes 105. Without digits the
    // version is 0, and without a second character the variant is '\0'.
    const struct {
        std::string text;
        char variant;
        int version;
    } cases[] = {
        {"S01.05", '0', 105}, {"SR1.10", 'R', 110}, {"SK2.00", 'K', 200},
        {"S02.29", '0', 229}, {"S0x.yz", '0', 0},   {"S", '\0', 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirmwareVariantOf(c.text), c.variant) << c.text;
        EXPECT_EQ(FirmwareVersionOf(c.text), c.version) << c.text;
    }
}

TEST(LinkIdentity, NamesUnknownFamilyByNumber) {
    EXPECT_EQ(FamilyText("", 57), "***** 57 *****");
    EXPECT_EQ(FamilyText("13 - Fiat", 13), "13 - Fiat");
}

TEST(LinkIdentity, NoDeviceTextNamesTheBusyPorts) {
    const std::map<int, std::string> portMap = {{3, "/dev/ttyS2"}, {33, "/dev/ttyUSB0"}};
    EXPECT_EQ(NoDeviceText({}, portMap), "Dispositivo non collegato");
    // Port 40 has no entry in the map, so it appears without a path.
    EXPECT_EQ(NoDeviceText({3, 33, 40}, portMap),
              "Dispositivo non collegato\nPorta occupata da un altro programma: COM3 (/dev/ttyS2), COM33 "
              "(/dev/ttyUSB0), COM40");
}

TEST(LinkIdentity, FindsCurrentLanguageInList) {
    const std::vector<int> indexes = {0, 2, 3};
    // The result is a position, not a language index: 2 stands at position 1.
    EXPECT_EQ(CurrentLanguagePosition(indexes, 2), 1);
    EXPECT_EQ(CurrentLanguagePosition(indexes, 1), -1);
    EXPECT_EQ(CurrentLanguagePosition({}, 0), -1);
}

} // namespace

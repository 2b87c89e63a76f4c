#include "slots/SlotControls.h"

#include "slots/DeviceText.h"

#include <gtest/gtest.h>

namespace {

using Slots = std::array<bool, 4>;
using Three = std::array<bool, 3>;

TEST(SlotInspection, DecidesControlsFromSlotState) {
    const struct {
        const char* name;
        Slots present;
        int mCode, family;
        Slots download;
        bool checkOriginal, uploadOriginal;
        Three uploadModified;
        bool browse;
        int notice;
        Three deleteChoice;
        bool deleteGroup;
    } cases[] = {
        {"original only",
         {true, false, false, false},
         20,
         12,
         {true, false, false, false},
         true,
         false,
         {true, true, true},
         true,
         0,
         {false, false, false},
         false},
        {"original and #2",
         {true, false, true, false},
         20,
         12,
         {true, false, true, false},
         false,
         false,
         {true, true, true},
         true,
         0,
         {false, true, false},
         true},
        {"empty, M code ends in 1",
         {false, false, false, false},
         21,
         12,
         {false, false, false, false},
         false,
         true,
         {false, false, false},
         true,
         1600,
         {false, false, false},
         false},
        {"empty, family 3",
         {false, false, false, false},
         20,
         3,
         {false, false, false, false},
         false,
         true,
         {false, false, false},
         true,
         1600,
         {false, false, false},
         false},
        {"empty, original from the car",
         {false, false, false, false},
         20,
         12,
         {false, false, false, false},
         false,
         false,
         {false, false, false},
         false,
         1601,
         {false, false, false},
         false},
        {"modified without original",
         {false, true, false, false},
         20,
         12,
         {false, true, false, false},
         false,
         false,
         {false, false, false},
         false,
         1601,
         {true, false, false},
         true},
    };
    for (const auto& c : cases) {
        const SlotControls s = InspectSlots(c.present, c.mCode, c.family);
        EXPECT_EQ(s.downloadChoice, c.download) << c.name;
        EXPECT_EQ(s.downloadGroup, c.present != Slots{}) << c.name;
        EXPECT_EQ(s.checkDownloadOriginal, c.checkOriginal) << c.name;
        EXPECT_EQ(s.uploadOriginal, c.uploadOriginal) << c.name;
        EXPECT_EQ(s.uploadModified, c.uploadModified) << c.name;
        EXPECT_EQ(s.browse, c.browse) << c.name;
        EXPECT_EQ(s.notice, c.notice) << c.name;
        EXPECT_EQ(s.deleteChoice, c.deleteChoice) << c.name;
        EXPECT_EQ(s.deleteGroup, c.deleteGroup) << c.name;
    }
}

TEST(DeviceText, TrimsAndConvertsDescriptions) {
    EXPECT_EQ(TrimBlanks("0123456789      "), "0123456789");
    EXPECT_EQ(TrimBlanks("  a b  "), "a b");
    EXPECT_EQ(TrimBlanks("                "), "");
    EXPECT_EQ(Utf8FromLatin1("Citt\xE0"), "Citt\xC3\xA0");
    EXPECT_EQ(Latin1FromUtf8("Citt\xC3\xA0 \xE2\x82\xAC"), "Citt\xE0 ?");
    EXPECT_EQ(Latin1FromUtf8("cut \xC3"), "cut ?");
}

} // namespace

/*
 * Checks which download, upload and delete controls InspectSlots enables for a given occupancy of
 * the four slots, and how device descriptions are trimmed and converted between Latin-1 and UTF-8.
 * The slot cases are a table of flag strings, which Flags turns into the arrays that the result is
 * compared with.
 */
#include "slots/SlotControls.h"

#include "base/StringTable.h"
#include "slots/DeviceText.h"

#include <gtest/gtest.h>

namespace {

using Slots = std::array<bool, 4>;

// The notices of an inspection: none, the original from the PC, from the car.
constexpr int None = 0;
constexpr int FromPc = IdOriginalFromPc;
constexpr int FromCar = IdOriginalFromEcu;

// "1010" stands for {true, false, true, false}.
template <std::size_t N> std::array<bool, N> Flags(const char (&text)[N + 1]) {
    // The extra element of the parameter is the string's terminating null. N cannot be deduced
    // from N + 1, so callers spell it out, as in Flags<4>.
    std::array<bool, N> flags{};
    for (std::size_t i = 0; i < N; ++i)
        flags[i] = text[i] == '1';
    return flags;
}

TEST(SlotInspection, DecidesControlsFromSlotState) {
    // The three-character columns cover slots 2 to 4, so present "1010" gives delete "010". With
    // all slots empty, M code 20 and family 12 give FromCar and no upload of an original, while M
    // code 21 or family 3 gives FromPc and allows it.
    const struct {
        const char* name;
        char present[5];
        int mCode, family;
        char download[5];
        bool checkOriginal, uploadOriginal;
        char uploadModified[4];
        bool browse;
        int notice;
        char deleteChoice[4];
        bool deleteGroup;
    } cases[] = {
        // name, present, M code, family | download, check ori, upload ori/mod, browse, notice, delete, group
        {"original only", "1000", 20, 12, "1000", true, false, "111", true, None, "000", false},
        {"original and #2", "1010", 20, 12, "1010", false, false, "111", true, None, "010", true},
        {"empty, M code ends in 1", "0000", 21, 12, "0000", false, true, "000", true, FromPc, "000", false},
        {"empty, family 3", "0000", 20, 3, "0000", false, true, "000", true, FromPc, "000", false},
        {"empty, ori from the car", "0000", 20, 12, "0000", false, false, "000", false, FromCar, "000",
         false},
        {"modified without original", "0100", 20, 12, "0100", false, false, "000", false, FromCar, "100",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Slots present = Flags<4>(c.present);
        const SlotControls s = InspectSlots(present, c.mCode, c.family);
        EXPECT_EQ(s.downloadChoice, Flags<4>(c.download));
        // Not a column of the table: one filled slot is enough to enable the group.
        EXPECT_EQ(s.downloadGroup, present != Slots{});
        EXPECT_EQ(s.checkDownloadOriginal, c.checkOriginal);
        EXPECT_EQ(s.uploadOriginal, c.uploadOriginal);
        EXPECT_EQ(s.uploadModified, Flags<3>(c.uploadModified));
        EXPECT_EQ(s.browse, c.browse);
        EXPECT_EQ(s.notice, c.notice);
        EXPECT_EQ(s.deleteChoice, Flags<3>(c.deleteChoice));
        EXPECT_EQ(s.deleteGroup, c.deleteGroup);
    }
}

TEST(DeviceText, TrimsAndConvertsDescriptions) {
    EXPECT_EQ(TrimBlanks("0123456789      "), "0123456789");
    EXPECT_EQ(TrimBlanks("  a b  "), "a b");
    EXPECT_EQ(TrimBlanks("                "), "");
    EXPECT_EQ(Utf8FromLatin1("Citt\xE0"), "Citt\xC3\xA0");
    // The euro sign takes three bytes in UTF-8 and has no Latin-1 code, so the whole character
    // becomes one '?'. The lone lead byte below ends the same way.
    EXPECT_EQ(Latin1FromUtf8("Citt\xC3\xA0 \xE2\x82\xAC"), "Citt\xE0 ?");
    EXPECT_EQ(Latin1FromUtf8("cut \xC3"), "cut ?");
}

} // namespace

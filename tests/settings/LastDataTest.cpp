/*
 * Checks how the LastData values travel between the settings hive file and a CLastData object.
 * EnsureDefaults writes the values that are absent, Load reads them into the fields and Save
 * writes the fields back, so a start needs the first two in that order. Most tests put an edited
 * copy of the first-run text in the hive, start an object on it and compare the fields and then
 * the file. The file is compared as text, so the order of the values and their spelling count too.
 */
#include "settings/LastData.h"
#include "base/StringTable.h"
#include "settings/SettingsError.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;

namespace {

// The exact file after a first start, and the base that other tests edit. Numbers are hexadecimal:
// ffffffff is read as -1 and 00000100 as 256.
const std::string kFirstRun = "REGEDIT4\n\n"
                              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\LastData]\n"
                              "\"SelOriIdx\"=dword:00000000\n"
                              "\"SelModIdx\"=dword:00000001\n"
                              "\"SavModIdx\"=dword:00000000\n"
                              "\"OpenFileTop\"=dword:ffffffff\n"
                              "\"OpenFileLeft\"=dword:ffffffff\n"
                              "\"OpenFileHeight\"=dword:00000000\n"
                              "\"OpenFileWidth\"=dword:00000000\n"
                              "\"OpenFileExtVisible\"=dword:00000001\n"
                              "\"OpenFileListType\"=dword:00000000\n"
                              "\"MapAbsVar\"=dword:00000010\n"
                              "\"MapPercVar\"=dword:00000001\n"
                              "\"G3DAbsVar\"=dword:00000010\n"
                              "\"G3DPercVar\"=dword:00000001\n"
                              "\"G2DAbsVar\"=dword:00000010\n"
                              "\"G2DPercVar\"=dword:00000001\n"
                              "\"G2DGraphDim\"=dword:00000100\n"
                              "\"G2DZoomFactor\"=dword:00000001\n"
                              "\"G2DInfoDriver\"=dword:00000001\n"
                              "\"HexAbsVar\"=dword:00000010\n"
                              "\"HexPercVar\"=dword:00000001\n"
                              "\n";

// Changes the first occurrence only. The text sought must be there: otherwise find returns npos
// and replace throws std::out_of_range, so a test whose pattern no longer fits kFirstRun fails
// instead of running on unedited text.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
}

class LastDataTest : public testing::Test {
protected:
    // Start-up: a new object, EnsureDefaults, Load.
    CLastData Started() {
        CLastData data;
        data.EnsureDefaults();
        data.Load();
        return data;
    }
    // A member, so each test has its own hive, in place before the test body starts the first
    // object.
    CTempFolder temp{CTempFolder::Settings};
};

TEST_F(LastDataTest, FirstRunStoresEveryDefaultInOrder) {
    const CLastData data = Started();
    EXPECT_EQ(CTempFolder::ReadFile(temp.Hive()), kFirstRun);
    EXPECT_EQ(data.SelModIdx, 1);
    // Top and left are stored as -1 and both sizes as 0, so right and bottom come out as -1 + 0 =
    // -1.
    EXPECT_EQ(data.OpenFileRect, (CRect{-1, -1, -1, -1}));
    EXPECT_TRUE(data.OpenFileExtVisible);
    EXPECT_EQ(data.OpenFileListType, 0);
    EXPECT_EQ(data.G2DGraphDim, 256);
}

TEST_F(LastDataTest, ValueDeletedByHandComesBackAlone) {
    std::string stored = kFirstRun;
    // A value differing from its default shows that EnsureDefaults leaves what is present alone;
    // the next line removes another value altogether.
    Replace(stored, "\"SelModIdx\"=dword:00000001\n", "\"SelModIdx\"=dword:00000004\n");
    Replace(stored, "\"G2DGraphDim\"=dword:00000100\n", "");
    CTempFolder::WriteFile(temp.Hive(), stored);

    const CLastData data = Started();
    EXPECT_EQ(data.SelModIdx, 4);
    EXPECT_EQ(data.G2DGraphDim, 256);
    std::string expected = kFirstRun;
    Replace(expected, "\"SelModIdx\"=dword:00000001\n", "\"SelModIdx\"=dword:00000004\n");
    Replace(expected, "\"G2DGraphDim\"=dword:00000100\n", "");
    // The missing value comes back at the end of the key, behind HexPercVar, not in its old place,
    // so the expected text moves it there.
    Replace(expected, "\"HexPercVar\"=dword:00000001\n",
            "\"HexPercVar\"=dword:00000001\n\"G2DGraphDim\"=dword:00000100\n");
    EXPECT_EQ(CTempFolder::ReadFile(temp.Hive()), expected);
}

TEST_F(LastDataTest, AnyNonZeroNumberIsTrueAndSavedAsOne) {
    std::string stored = kFirstRun;
    Replace(stored, "\"OpenFileExtVisible\"=dword:00000001", "\"OpenFileExtVisible\"=dword:00000005");
    CTempFolder::WriteFile(temp.Hive(), stored);
    CLastData data = Started();
    EXPECT_TRUE(data.OpenFileExtVisible);
    // The flag was stored as 5 and read as true. Saving writes true as 1, which is the default, so
    // the whole file equals the first-run text again.
    data.Save();
    EXPECT_EQ(CTempFolder::ReadFile(temp.Hive()), kFirstRun);
}

TEST_F(LastDataTest, DialogRectangleIsStoredAsPlaceAndSize) {
    CLastData data = Started();
    // The corners are left, top, right, bottom, while the file holds place and size: top 80 is
    // 0x50, left 120 is 0x78, height 430 - 80 = 350 is 0x15e and width 620 - 120 = 500 is 0x1f4.
    data.OpenFileRect = CRect{120, 80, 620, 430};
    data.SelOriIdx = 3;
    data.Save();
    const std::string text = CTempFolder::ReadFile(temp.Hive());
    EXPECT_THAT(text, HasSubstr("\"SelOriIdx\"=dword:00000003\n"
                                "\"SelModIdx\"=dword:00000001\n"
                                "\"SavModIdx\"=dword:00000000\n"
                                "\"OpenFileTop\"=dword:00000050\n"
                                "\"OpenFileLeft\"=dword:00000078\n"
                                "\"OpenFileHeight\"=dword:0000015e\n"
                                "\"OpenFileWidth\"=dword:000001f4\n"));
    // A second object reads the saved file, so place and size have to add up to the same corners
    // again.
    const CLastData next = Started();
    EXPECT_EQ(next.OpenFileRect, (CRect{120, 80, 620, 430}));
    EXPECT_EQ(next.SelOriIdx, 3);
}

TEST_F(LastDataTest, ExtremeRectangleWrapsLikeItsNumbers) {
    std::string stored = kFirstRun;
    // Bottom is top plus height: 0x7fffffff + 1 leaves the range of a signed 32-bit number and
    // must wrap to INT32_MIN. On saving, bottom minus top has to wrap back to 1, or the file would
    // change.
    Replace(stored, "\"OpenFileTop\"=dword:ffffffff", "\"OpenFileTop\"=dword:7fffffff");
    Replace(stored, "\"OpenFileHeight\"=dword:00000000", "\"OpenFileHeight\"=dword:00000001");
    CTempFolder::WriteFile(temp.Hive(), stored);
    CLastData data = Started();
    EXPECT_EQ(data.OpenFileRect.Bottom, INT32_MIN);
    data.Save();
    EXPECT_EQ(CTempFolder::ReadFile(temp.Hive()), stored);
}

TEST_F(LastDataTest, WrongTypeFailsLoadNamingValue) {
    std::string stored = kFirstRun;
    Replace(stored, "\"OpenFileTop\"=dword:ffffffff", "\"OpenFileTop\"=\"80\"");
    CTempFolder::WriteFile(temp.Hive(), stored);
    CLastData data;
    // The value exists, though as a text, so EnsureDefaults neither replaces it nor fails; the
    // error comes from Load.
    data.EnsureDefaults();
    try {
        data.Load();
        ADD_FAILURE() << "loaded a text as a number";
    } catch (const CSettingsError& e) {
        // The message has to give the kind of error, the name of the value and the path of the
        // hive, so that the user can find the line to mend.
        EXPECT_THAT(e.what(),
                    HasSubstr(LoadStr(IdSettingsWrongType) + " 'OpenFileTop' (" + temp.Hive().string()));
    }
    // A failed load must leave the user's file exactly as it was.
    EXPECT_EQ(CTempFolder::ReadFile(temp.Hive()), stored);
}

} // namespace

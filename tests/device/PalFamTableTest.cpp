/*
 * Looks families up both by their number and by their row position, in a table that the fixture
 * fills before each test. The two differ: the numbers run from 1 to 26 without 6, 8 and 9, which
 * leaves 23 rows, so family 26 stands at position 22. A failed lookup returns -1 and leaves the
 * caller's variable as it was.
 */
#include "device/PalFamTable.h"

#include <gtest/gtest.h>

namespace {

class PalFamTableTest : public testing::Test {
protected:
    void SetUp() override { table.LoadFamilies(); }
    CPalFamTable table;
};

TEST_F(PalFamTableTest, FindFamilyName) {
    const std::pair<int, const char*> found[] = {
        {1, "01 - Fiat/Alfa Bosch EDC15C"}, {14, "14 - Ford EECV5"}, {26, "26 - Land Rover Td5"}};
    for (const auto& [number, expected] : found) {
        std::string name;
        EXPECT_EQ(table.FindFamilyName(number, name), 0);
        EXPECT_EQ(name, expected);
    }
    // 6, 8 and 9 are gaps inside the range, 0 and 27 lie just outside it, and -14 must not match
    // family 14.
    for (int missing : {6, 8, 9, 0, 27, -1, -14}) {
        std::string name = "untouched";
        EXPECT_EQ(table.FindFamilyName(missing, name), -1) << missing;
        EXPECT_EQ(name, "untouched");
    }
}

TEST_F(PalFamTableTest, RowsByPosition) {
    ASSERT_EQ(table.Count(), 23);
    std::string name;
    EXPECT_EQ(table.GetFamilyName(22, name), 0);
    EXPECT_EQ(name, "26 - Land Rover Td5");
    for (int outside : {23, -1}) {
        name = "untouched";
        char kind = 'x';
        EXPECT_EQ(table.GetFamilyName(outside, name), -1);
        EXPECT_EQ(table.GetFamilyKind(outside, kind), -1);
        EXPECT_EQ(name, "untouched");
        EXPECT_EQ(kind, 'x');
    }
    // Every name begins with its number, and only families 13, 14 and 25 are for the R variant.
    for (int i = 0; i < table.Count(); ++i) {
        char kind = 0;
        ASSERT_EQ(table.GetFamilyName(i, name), 0);
        ASSERT_EQ(table.GetFamilyKind(i, kind), 0);
        // The number is taken from the name before FindFamilyName writes to the same string.
        const int number = std::stoi(name.substr(0, 2));
        EXPECT_EQ(name.substr(2, 3), " - ");
        EXPECT_EQ(table.FindFamilyName(number, name), 0);
        EXPECT_EQ(kind, number == 13 || number == 14 || number == 25 ? 'R' : '0') << number;
    }
}

TEST_F(PalFamTableTest, RefillingKeepsOneSetOfRows) {
    table.LoadFamilies();
    EXPECT_EQ(table.Count(), 23);
}

} // namespace

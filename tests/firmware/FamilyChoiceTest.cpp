/*
 * Pins which families a device variant may choose from and how a family number is read back from
 * its list text. The first test reads each offered text with FamilyNumberOf, so it depends on the
 * parsing the second one checks.
 */
#include "firmware/FamilyChoice.h"

#include "device/PalFamTable.h"

#include <gtest/gtest.h>

TEST(FamilyChoice, VariantROffersOnlyItsFamilies) {
    CPalFamTable table;
    table.LoadFamilies();
    const auto numbers = [&](char variant) {
        std::vector<int> result;
        for (const auto& choice : FamilyChoices(table, variant))
            result.push_back(FamilyNumberOf(choice));
        return result;
    };
    EXPECT_EQ(numbers('R'), (std::vector<int>{13, 14, 25}));
    // These variants are not restricted: each is offered as many families as the table holds.
    for (char variant : {'K', '0', '\0'})
        EXPECT_EQ(numbers(variant).size(), static_cast<std::size_t>(table.Count())) << variant;
}

TEST(FamilyChoice, NumberFromTheStartOfTheText) {
    EXPECT_EQ(FamilyNumberOf("14 - Ford EECV5"), 14);
    EXPECT_EQ(FamilyNumberOf("07 - Opel 1400 - 1600 Multec"), 7);
    EXPECT_EQ(FamilyNumberOf("Ford"), 0);
    EXPECT_EQ(FamilyNumberOf(""), 0);
}

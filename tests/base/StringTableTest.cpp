/*
 * Checks the Italian texts behind LoadStr: exact wording, unknown ids, complete id ranges, the
 * form of the filter lists and the order of the entries. LoadStr finds the text of an id and
 * passes it through the translator when one is set. The other tests expect Italian, so the test
 * that sets a translator also removes it.
 */
#include "base/StringTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// An id the table does not have.
constexpr int NoSuchId = 99;

struct Lookup {
    int id;
    const char* text;
};

TEST(StringTable, LoadsTheItalianTextOfAnId) {
    const Lookup cases[] = {
        {950, "TREVALION"},
        {964, "seed/key [14]"},
        {1000, "Errore generico #"},
        {1009, "Dispositivo non allineato"},
        {721, "File già esistente. Confermi sovrascrittura?"},
        {1245, "ATTENZIONE: la trasmissione del file originale e' IRREVERSIBILE. Confermi?"},
        {528, "Italiano"},
        {1700, "Driver mappe"},
        {1726, "EPROM Alcool"},
    };
    for (const Lookup& c : cases)
        EXPECT_EQ(LoadStr(c.id), c.text) << c.id;
}

TEST(StringTable, AnIdItDoesNotHaveGivesTheEmptyText) {
    // 965, 1010 and 1727 lie just past the id ranges checked in the next test, and 999 just before
    // one.
    for (int id : {0, -1, 99, 965, 999, 1010, 1727, 100000})
        EXPECT_EQ(LoadStr(id), "") << id;
}

TEST(StringTable, HoldsEveryResultCodeAndKindNameText) {
    std::vector<int> ids;
    for (int id = 951; id <= 964; ++id)
        ids.push_back(id);
    for (int id = 1000; id <= 1009; ++id)
        ids.push_back(id);
    for (int id = 1700; id <= 1726; ++id)
        ids.push_back(id);
    for (int id : ids)
        EXPECT_NE(LoadStr(id), "") << id;
}

TEST(StringTable, BothImageFilterListsHoldSixFilters) {
    for (int id : {101, 102}) {
        const std::string filters = LoadStr(id);
        // Six filters are six pairs of name and pattern, 12 parts in all, so 11 separators.
        EXPECT_EQ(std::count(filters.begin(), filters.end(), '|'), 11) << id;
        EXPECT_TRUE(filters.ends_with("|Tutti i file (*.*)|*.*")) << id;
    }
}

TEST(StringTable, EntriesAreOrderedAndNotEmpty) {
    // Starting at 0 with a strict comparison rules out duplicates and ids below 1 as well as
    // disorder.
    int previous = 0;
    for (const StringTableEntry& entry : StringTableEntries()) {
        EXPECT_GT(entry.id, previous);
        EXPECT_STRNE(entry.italian, "") << entry.id;
        EXPECT_STREQ(ItalianText(entry.id), entry.italian);
        previous = entry.id;
    }
}

TEST(StringTable, TheTranslatorReplacesTextsOfKnownIdsOnly) {
    std::vector<int> asked;
    SetStringTranslator([&](int id, const std::string& italian) {
        asked.push_back(id);
        return italian == "Nome" ? std::string("Name") : italian;
    });
    EXPECT_EQ(LoadStr(IdColumnName), "Name");
    EXPECT_EQ(LoadStr(IdDeviceTitle), "TREVALION");
    EXPECT_EQ(LoadStr(NoSuchId), "");
    // NoSuchId is absent: an id without a text never reaches the translator.
    EXPECT_EQ(asked, (std::vector<int>{IdColumnName, IdDeviceTitle}));

    SetStringTranslator({});
    EXPECT_EQ(LoadStr(IdColumnName), "Nome");
}

} // namespace

#include "app/TriggerWord.h"

#include <gtest/gtest.h>

namespace {

TEST(TriggerWord, OpensOnlyAfterTheWholeWordTypedInOrder) {
    const struct {
        const char* typed;
        int completions;
    } cases[] = {
        {"TREVALION", 1},
        {"TREVXLIONTREVALION", 1}, // a wrong letter in the middle, then the whole word
        {"TTREVALION", 0},         // the repeated first letter breaks the word and starts nothing
        {"trevalion", 0},          // upper case only
        {"TREVALIONTREVALION", 2}, // the count starts again after each completion
        {"TREVALIO", 0},
        {"TREVALIO\rN", 0}, // any other key, Enter too, breaks it
    };
    for (const auto& c : cases) {
        CTriggerWord word("TREVALION");
        int completions = 0;
        for (const char* key = c.typed; *key; ++key)
            completions += word.KeyPress(*key);
        EXPECT_EQ(completions, c.completions) << c.typed;
    }
}

} // namespace

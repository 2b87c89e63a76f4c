#include "cli/JsonValue.h"

#include <gtest/gtest.h>

TEST(JsonValue, QuotesEveryStringSoThatItParses) {
    const struct {
        std::string text, quoted;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\" \\ there", "\"say \\\"hi\\\" \\\\ there\""},
        {"a\nb\tc\r\b\f", "\"a\\nb\\tc\\r\\b\\f\""},
        {std::string("nul\0x\x1f\x7f", 7), "\"nul\\u0000x\\u001f\\u007f\""},
        {"caff\xC3\xA8 \xE2\x82\xAC", "\"caff\xC3\xA8 \xE2\x82\xAC\""},
        {"latin1 \xE8!", "\"latin1 \xEF\xBF\xBD!\""},                   // a lone Latin-1 byte
        {"cut \xE2\x82", "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\""},           // a sequence cut short
        {"overlong \xC0\xAF", "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\""}, // "/" spelt in two bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonQuote(c.text), c.quoted) << c.quoted;
}

TEST(JsonValue, DumpsNestedValuesInOrder) {
    CJsonValue object = CJsonValue::Object();
    object.Set("b", true).Set("n", -3).Set("s", "x").Set("null", CJsonValue());
    object.Set("list", CJsonValue::Array().Push(1).Push(CJsonValue::Object().Set("k", "v")));
    EXPECT_EQ(object.Dump(), R"({"b":true,"n":-3,"s":"x","null":null,"list":[1,{"k":"v"}]})");
    EXPECT_EQ(CJsonValue::Array().Dump(), "[]");
}

/*
 * Checks the text that CJsonValue::Dump writes, for single strings and for nested values.
 */
#include "cli/JsonValue.h"

#include <gtest/gtest.h>

namespace {

std::string Quoted(const std::string& text) {
    return CJsonValue(text).Dump();
}

} // namespace

TEST(JsonValue, QuotesEveryStringSoThatItParsesAndNoTerminalObeysIt) {
    const struct {
        std::string text, quoted;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\" \\ there", "\"say \\\"hi\\\" \\\\ there\""},
        {"a\nb\tc\r\b\f", "\"a\\nb\\tc\\r\\b\\f\""},
        {std::string("nul\0x\x1f\x1b", 7), "\"nul\\u0000x\\u001f\\u001b\""},
        {"caff\xC3\xA8 \xE2\x82\xAC", "\"caff\xC3\xA8 \xE2\x82\xAC\""},
        {"csi \xC2\x9B"
         "2J nel \xC2\x85 nbsp \xC2\xA0",
         "\"csi \\u009b2J nel \\u0085 nbsp \xC2\xA0\""},
        {"latin1 \xE8!", "\"latin1 \xEF\xBF\xBD!\""}, // a lone Latin-1 byte
        {"latin1 \x9B!", "\"latin1 \xEF\xBF\xBD!\""}, // a C1 byte that is no UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(Quoted(c.text), c.quoted) << c.quoted;
}

TEST(JsonValue, DumpsNestedValuesInOrder) {
    CJsonValue object = CJsonValue::Object();
    // Set and Push return the value they change, so calls can be chained. The key "a" is added
    // last and must stay last, which shows that keys are not sorted.
    object.Set("b", true).Set("n", -3).Set("s", "x").Set("null", CJsonValue());
    object.Set("list", CJsonValue::Array().Push(1).Push(CJsonValue::Object().Set("k", "v")));
    object.Set("a", 1);
    EXPECT_EQ(object.Dump(), R"({"b":true,"n":-3,"s":"x","null":null,"list":[1,{"k":"v"}],"a":1})");
    EXPECT_EQ(CJsonValue::Array().Dump(), "[]");
}

#pragma once

#include <string>
#include <utility>
#include <vector>

// A JSON value built by trvctl for --json: objects keep their keys in the order they were set.
class CJsonValue {
public:
    CJsonValue() = default;
    CJsonValue(bool value);
    CJsonValue(int value);
    CJsonValue(long long value);
    CJsonValue(const char* value);
    CJsonValue(std::string value);

    static CJsonValue Object();
    static CJsonValue Array();

    // Adds a member to an object; returns the object.
    CJsonValue& Set(std::string key, CJsonValue value);
    // Appends an item to an array; returns the array.
    CJsonValue& Push(CJsonValue value);

    // Compact text on one line. Invalid UTF-8 in a string becomes U+FFFD, so the text always parses.
    std::string Dump() const;

private:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    void DumpTo(std::string& out) const;

    Kind kind = Kind::Null;
    bool boolean = false;
    long long number = 0;
    std::string text;
    std::vector<CJsonValue> items;
    std::vector<std::pair<std::string, CJsonValue>> members;
};

// `text` as a JSON string literal, quotes included.
std::string JsonQuote(const std::string& text);

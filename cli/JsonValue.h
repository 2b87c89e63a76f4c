#pragma once

#include <nlohmann/json.hpp>

#include <string>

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
    CJsonValue& Set(const std::string& key, CJsonValue value);
    // Appends an item to an array; returns the array.
    CJsonValue& Push(CJsonValue value);

    // Compact text on one line. Invalid UTF-8 in a string becomes U+FFFD, so the text always parses, and C1
    // controls are escaped, so that no terminal takes them for commands.
    std::string Dump() const;

private:
    nlohmann::ordered_json value;
};

#pragma once

#include "settings/AppRegistry.h"

#include <cstdint>
#include <string>

// The three passes that every settings object makes over its values in one fixed order: give each absent
// value the field as default, read each value into its field, or write each field to its value.
enum class TExchangePass { Ensure, Load, Save };

class CValueExchange {
public:
    CValueExchange(CAppRegistry& registry, TExchangePass pass)
        : registry(registry), pass(pass), readOnce(registry) {}

    void Integer(const std::string& subkey, const std::string& name, int32_t& field);
    // Stored as 1 or 0; any non-zero number reads as true.
    void Boolean(const std::string& subkey, const std::string& name, bool& field);
    void String(const std::string& subkey, const std::string& name, std::string& field);

private:
    CAppRegistry& registry;
    TExchangePass pass;
    // One read of the hive for the whole pass.
    CAppRegistry::CReadOnce readOnce;
};

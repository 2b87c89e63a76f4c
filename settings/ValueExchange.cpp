/*
 * Sends each value down one of three paths, chosen by the pass given at construction, so that a
 * settings object lists its values once for defaults, loading and saving. Only the Load pass
 * assigns to the field from the registry.
 */
#include "settings/ValueExchange.h"

void CValueExchange::Integer(const std::string& subkey, const std::string& name, int32_t& field) {
    switch (pass) {
    case TExchangePass::Ensure:
        registry.EnsureInteger(subkey, name, field);
        break;
    case TExchangePass::Load:
        field = registry.ReadInteger(subkey, name);
        break;
    case TExchangePass::Save:
        registry.WriteInteger(subkey, name, field);
        break;
    }
}

void CValueExchange::Boolean(const std::string& subkey, const std::string& name, bool& field) {
    // Goes through Integer so that the choice of pass stays in one place. True is handed on as 1;
    // a stored 5 loads as true.
    int32_t number = field ? 1 : 0;
    Integer(subkey, name, number);
    field = number != 0;
}

void CValueExchange::String(const std::string& subkey, const std::string& name, std::string& field) {
    switch (pass) {
    case TExchangePass::Ensure:
        registry.EnsureString(subkey, name, field);
        break;
    case TExchangePass::Load:
        field = registry.ReadString(subkey, name);
        break;
    case TExchangePass::Save:
        registry.WriteString(subkey, name, field);
        break;
    }
}

/*
 * Reads the installation's settings: a port map, two numbers with a checked range, and a web
 * address. Exchange handles the fixed names for both ensuring and loading. Load then calls
 * LoadPortMap, which goes through whatever value names the ports subkey holds.
 */
#include "settings/PlatformData.h"

#include "settings/DefaultPorts.h"
#include "settings/SettingsError.h"

#include <cctype>
#include <optional>

namespace {

const char* const kPorts = "Ports";
const int kMaxPort = 255;

// The port number of a value named "COM1" ... "COM255", in any letter case.
std::optional<int> PortNumber(const std::string& name) {
    // "COM" plus one to three digits makes 4 to 6 characters. A leading zero is refused, so
    // "COM07" is not a second name for port 7.
    if (name.size() < 4 || name.size() > 6 || std::toupper(static_cast<unsigned char>(name[0])) != 'C' ||
        std::toupper(static_cast<unsigned char>(name[1])) != 'O' ||
        std::toupper(static_cast<unsigned char>(name[2])) != 'M' || name[3] == '0')
        return std::nullopt;
    int number = 0;
    for (size_t i = 3; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return std::nullopt;
        number = number * 10 + (name[i] - '0');
    }
    // Three digits can reach 999, so "COM256" passes the loop and is turned down here.
    if (number > kMaxPort)
        return std::nullopt;
    return number;
}

} // namespace

CPlatformData::CPlatformData() {
    SetDefaults();
}

void CPlatformData::SetDefaults() {
    PortMap = DefaultPortMap();
    AccessCode = 1234;
    LanguageClass = 0;
    WebAddress = "https://www.brumantis.example";
}

void CPlatformData::EnsureDefaults() {
    Exchange(TExchangePass::Ensure);
}

void CPlatformData::Load() {
    // Lives until the end of Load, so it spans both the exchange and the port map.
    const CAppRegistry::CReadOnce once(registry);
    Exchange(TExchangePass::Load);
    LoadPortMap();
}

void CPlatformData::Exchange(TExchangePass pass) {
    CValueExchange values(registry, pass);
    // Wider copies let the range be checked before narrowing: 70000 cast straight to uint16_t
    // would pass as 4464. If a check throws, both number fields keep their former values.
    int32_t accessCode = AccessCode;
    int32_t languageClass = LanguageClass;
    values.Integer("Device", "AccessCode", accessCode);
    values.Integer("Device", "LanguageClass", languageClass);
    values.String("Maker", "WebAddress", WebAddress);
    const auto check = [&](const char* name, int32_t number, int32_t highest) {
        if (number < 0 || number > highest)
            throw OutOfRangeError(name, number, highest, registry.File());
    };
    check("AccessCode", accessCode, 65535);
    check("LanguageClass", languageClass, 9);
    AccessCode = static_cast<uint16_t>(accessCode);
    LanguageClass = languageClass;
}

void CPlatformData::LoadPortMap() {
    std::map<int, std::string> ports;
    bool mapped = false;
    for (const std::string& name : registry.ValueNames(kPorts)) {
        const auto port = PortNumber(name);
        if (!port)
            continue;
        mapped = true;
        // An empty path leaves the port out of the map.
        const std::string path = registry.ReadString(kPorts, name);
        if (!path.empty())
            ports[*port] = path;
    }
    // One valid port name is enough to drop the default map, even if its path is empty: a lone
    // "COM3" without a path gives an empty map.
    PortMap = mapped ? ports : DefaultPortMap();
}

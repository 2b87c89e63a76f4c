/*
 * Turns what a device reports about itself, and the outcome of a port search, into values and
 * texts to show. The functions share no state and can be called in any order.
 */
#include "slots/LinkIdentity.h"

#include "base/StringTable.h"

#include <charconv>

// Takes the second character; a shorter text gives the null character.
char FirmwareVariantOf(const std::string& firmwareText) {
    return firmwareText.size() > 1 ? firmwareText[1] : '\0';
}

int FirmwareVersionOf(const std::string& firmwareText) {
    if (firmwareText.size() <= 2) {
        return 0;
    }
    // Parsed without the locale: the device writes a decimal point whatever the user's language.
    double version = 0;
    const char* first = firmwareText.data() + 2;
    // Starts after the two leading characters: "S01.05" leaves "1.05". Text behind the number is
    // ignored.
    const auto [end, ec] = std::from_chars(first, firmwareText.data() + firmwareText.size(), version);
    if (ec != std::errc() || end == first || version < 0 || version > 1e6) {
        return 0;
    }
    // Half is added because 1.05 has no exact binary form and its product could otherwise be cut
    // to 104.
    return static_cast<int>(version * 100 + 0.5);
}

std::string FamilyText(const std::string& familyName, int familyNumber) {
    if (!familyName.empty()) {
        return familyName;
    }
    return "***** " + std::to_string(familyNumber) + " *****";
}

int CurrentLanguagePosition(std::span<const int> languageIndexes, int deviceLanguage) {
    for (std::size_t i = 0; i < languageIndexes.size(); ++i) {
        if (languageIndexes[i] == deviceLanguage) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string NoDeviceText(const std::vector<int>& busyPorts, const std::map<int, std::string>& portMap) {
    std::string text = LoadStr(IdDeviceNotConnected);
    for (std::size_t i = 0; i < busyPorts.size(); ++i) {
        // Ports 3 and 5 give "COM3, COM5" on one new line, with the heading only before the first.
        text += (i == 0 ? "\n" + LoadStr(IdPortsBusy) + " " : std::string(", ")) + "COM" +
                std::to_string(busyPorts[i]);
        if (const auto path = portMap.find(busyPorts[i]); path != portMap.end()) {
            text += " (" + path->second + ")";
        }
    }
    return text;
}

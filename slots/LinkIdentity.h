#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

// The variant character of a firmware text such as "S01.05": '0' for the standard device.
char FirmwareVariantOf(const std::string& firmwareText);

// The version of a firmware text in hundredths ("S01.05" gives 105); 0 when it carries no number.
int FirmwareVersionOf(const std::string& firmwareText);

// The family's name, or "***** n *****" for a family number the table does not know (familyName empty).
std::string FamilyText(const std::string& familyName, int familyNumber);

// Position in the language list of the language the device shows now; -1 when the list does not offer it.
int CurrentLanguagePosition(std::span<const int> languageIndexes, int deviceLanguage);

// "Dispositivo non collegato", followed by the ports that another program held during the search, each with
// its device path: the device may well be behind one of them.
std::string NoDeviceText(const std::vector<int>& busyPorts, const std::map<int, std::string>& portMap);

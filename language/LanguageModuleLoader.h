#pragma once

#include <string>

// Loads the language module chosen for this start and installs it for every form (through Qt's translator)
// and for the string table; installs Qt's own translations of the interface language, so the standard buttons
// speak it. Called once the application object exists and before the first window or string is made. Returns
// the code of the module loaded, empty when the program speaks Italian.
std::string LoadLanguageModule();

// Installs Qt's own translations for an interface language code ("ITA", "ENU", "DEU", ...) in place of the
// ones installed before, so the standard buttons speak that language. False when Qt has none for it.
bool LoadQtTranslations(const std::string& languageCode);

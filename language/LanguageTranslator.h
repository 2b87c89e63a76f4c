#pragma once

#include <string>

class QTranslator;

// The language module of this start as a Qt translator (Qt Core only, so that trvctl shares it with the
// window): the first of LanguageModuleCandidates() that loads, owned by the caller; nullptr when none loads
// and the program speaks Italian. `code` receives the module's code.
QTranslator* LoadFirstLanguageModule(std::string& code);

// Makes the string table speak the module's language; nullptr gives it back its Italian texts. The module
// must outlive its use.
void TranslateStringTable(const QTranslator* module);

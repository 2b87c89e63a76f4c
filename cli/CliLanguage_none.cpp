/*
 * Translates nothing: form texts come back in the Italian passed in.
 */
#include "cli/CliLanguage.h"

void UseWindowLanguage() {}

std::string WindowText(const char*, const char* italian) {
    return italian;
}

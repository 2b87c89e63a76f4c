#include "cli/CliLanguage.h"

void UseWindowLanguage() {}

#pragma once

#include "tests/support/ScopedEnvironment.h"

// Sets the locale variables for one test (null: unset) and puts them back afterwards.
class CLocaleEnvironment {
public:
    CLocaleEnvironment(const char* all, const char* messages, const char* lang) {
        const char* const names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        const char* const values[] = {all, messages, lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                environment.Set(names[i], values[i]);
            else
                environment.Unset(names[i]);
        }
    }

private:
    CScopedEnvironment environment;
};

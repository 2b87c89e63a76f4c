#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets the locale variables for one test and puts them back afterwards.
class CLocaleEnvironment {
public:
    CLocaleEnvironment(const char* all, const char* messages, const char* lang) {
        const char* values[] = {all, messages, lang};
        for (int i = 0; i < 3; ++i) {
            const char* old = std::getenv(kNames[i]);
            saved[i] = old ? std::optional<std::string>(old) : std::nullopt;
            if (values[i])
                ::setenv(kNames[i], values[i], 1);
            else
                ::unsetenv(kNames[i]);
        }
    }
    ~CLocaleEnvironment() {
        for (int i = 0; i < 3; ++i) {
            if (saved[i])
                ::setenv(kNames[i], saved[i]->c_str(), 1);
            else
                ::unsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved[3];
};

/*
 * Changes variables of the process environment and undoes the changes in the destructor. Set and
 * Unset both save the value a name has before they touch it, so a name changed several times still
 * goes back to its first value.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Environment variables changed for one test and put back as they were when it ends.
class CScopedEnvironment {
public:
    CScopedEnvironment() = default;
    CScopedEnvironment(const CScopedEnvironment&) = delete;
    CScopedEnvironment& operator=(const CScopedEnvironment&) = delete;
    ~CScopedEnvironment() {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            // An empty optional means the variable did not exist, which is not the same as one set
            // to an empty string, so it is removed.
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }

    void Set(const std::string& name, const std::string& value) {
        Remember(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void Unset(const std::string& name) {
        Remember(name);
        ::unsetenv(name.c_str());
    }

private:
    // Only the value before the first change counts.
    void Remember(const std::string& name) {
        for (const auto& entry : saved)
            if (entry.first == name)
                return;
        // Copied into a string at once, as a later setenv or unsetenv may invalidate the pointer.
        const char* old = std::getenv(name.c_str());
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

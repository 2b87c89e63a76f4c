#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

// A settings or table file that cannot be read, parsed or written. what() is the whole message for the user.
class CSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number that a settings value holds outside its range 0..highest, naming the value and the hive, in the
// interface language.
CSettingsError OutOfRangeError(const std::string& name, std::int32_t number, std::int32_t highest,
                               const std::filesystem::path& hive);

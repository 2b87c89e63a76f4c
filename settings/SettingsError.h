#pragma once

#include <stdexcept>

// A settings or table file that cannot be read, parsed or written. what() is the whole message for the user.
class CSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

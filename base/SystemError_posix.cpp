/*
 * Turns an errno value into text with the C library's strerror.
 */
#include "base/SystemError.h"

#include <cstring>

std::string SystemErrorText(int error) {
    return std::strerror(error);
}

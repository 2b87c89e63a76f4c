#include "base/UserSession.h"

#include <climits>
#include <pwd.h>
#include <unistd.h>

std::string OperatorName() {
    // The account, not $USER: a journal entry names who really ran the operation.
    if (const passwd* user = ::getpwuid(::geteuid()); user && user->pw_name && *user->pw_name)
        return user->pw_name;
    return std::to_string(::geteuid());
}

std::string ComputerName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return "?";
    return name;
}

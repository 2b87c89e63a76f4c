#include "base/UserSession.h"

#include <climits>
#include <fstream>
#include <pwd.h>
#include <sys/utsname.h>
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

std::string SystemDescription() {
    std::string text;
    // The distribution's own name; the kernel alone does not say which libraries the program found.
    std::ifstream release("/etc/os-release");
    for (std::string line; std::getline(release, line);) {
        if (line.starts_with("PRETTY_NAME=")) {
            text = line.substr(12);
            if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
                text = text.substr(1, text.size() - 2);
            text += "; ";
        }
    }
    utsname system{};
    if (::uname(&system) != 0)
        return text + "?";
    return text + system.sysname + " " + system.release + " " + system.machine;
}

/*
 * Looks up the home folder in the environment first, then in the account database; an empty HOME
 * counts as unset.
 */
#include "base/HomeFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    const passwd* user = ::getpwuid(::getuid());
    // Without an account entry the root folder keeps the result an absolute path.
    return user && user->pw_dir ? user->pw_dir : "/";
}

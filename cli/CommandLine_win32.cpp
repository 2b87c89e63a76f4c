#include "cli/CommandLine.h"

#include "base/WideText.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdlib>

// argv holds the words in the ANSI code page, which loses what it cannot show; the wide command line is
// whole.
std::vector<std::string> CommandLineWords(int, char*[]) {
    // The console is the user's, shared with the shell that started the program: its code page goes back at
    // exit.
    static const UINT userCodePage = GetConsoleOutputCP();
    if (userCodePage != 0 && userCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit([] { SetConsoleOutputCP(userCodePage); });
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i)
        result.push_back(Narrow(words[i]));
    LocalFree(words);
    return result;
}

#include "cli/CommandLine.h"

#include "base/WideText.h"

#include <windows.h>

#include <shellapi.h>

// argv holds the words in the ANSI code page, which loses what it cannot show; the wide command line is
// whole.
std::vector<std::string> CommandLineWords(int, char*[]) {
    SetConsoleOutputCP(CP_UTF8);
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i)
        result.push_back(Narrow(words[i]));
    LocalFree(words);
    return result;
}

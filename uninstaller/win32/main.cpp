#include "uninstaller/RemovalEngine.h"
#include "uninstaller/win32/MessageBoxPrompt.h"
#include "uninstaller/win32/Win32Platform.h"

#include <windows.h>

// Takes no arguments: everything comes from the script beside the program. The exit code is always 0.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    CWin32Platform platform(CWin32Platform::DetectPlatformKind(), CWin32Platform::RunningProgramPath());
    CMessageBoxPrompt prompt;
    RunUninstaller(platform, prompt);
    return 0;
}

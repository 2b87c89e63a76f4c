#include "uninstaller/RemovalEngine.h"
#include "uninstaller/linux/LinuxPlatform.h"
#include "uninstaller/linux/QtPrompt.h"

// Takes no arguments: everything comes from the script beside the program. The exit code is always 0.
int main() {
    CLinuxPlatform platform(CLinuxPlatform::RunningProgramPath());
    CQtPrompt prompt;
    RunUninstaller(platform, prompt);
    return 0;
}

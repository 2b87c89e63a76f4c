// write_uninstall_script SOURCE SCRIPT: turns a text source into an uninstall script.
// SOURCE holds one line each: the all-users flag, the restart flag, the file list, then the twelve texts.

#include "uninstaller/UninstallScript.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_uninstall_script SOURCE SCRIPT\n");
        return 2;
    }
    std::ifstream source(argv[1]);
    std::string allUsers;
    std::string restart;
    std::string fileList;
    ScriptTexts texts;
    bool complete = static_cast<bool>(std::getline(source, allUsers) && std::getline(source, restart) &&
                                      std::getline(source, fileList));
    for (std::string* text : texts.InOrder())
        complete = complete && std::getline(source, *text);
    if (!complete) {
        std::fprintf(stderr, "write_uninstall_script: %s does not hold all the lines of a script\n", argv[1]);
        return 1;
    }
    const auto bytes = WriteUninstallScript(static_cast<std::uint32_t>(std::stoul(allUsers)),
                                            static_cast<std::uint32_t>(std::stoul(restart)), fileList, texts);
    std::ofstream script(argv[2], std::ios::binary | std::ios::trunc);
    script.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!script.flush()) {
        std::fprintf(stderr, "write_uninstall_script: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

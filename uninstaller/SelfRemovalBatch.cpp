#include "uninstaller/SelfRemovalBatch.h"

namespace {

// cmd expands %NAME% even inside quotes; a folder name with a percent sign must reach del as it stands.
std::string Quoted(const std::string& path) {
    std::string text = "\"";
    for (char c : path) {
        if (c == '%')
            text += '%';
        text += c;
    }
    return text + "\"";
}

} // namespace

std::string SelfRemovalBatchText(const std::string& ownPath, const std::string& installFolder) {
    return ":Repeat\r\n"
           "del " +
           Quoted(ownPath) + "\r\nif exist " + Quoted(ownPath) + " goto Repeat\r\nrmdir " +
           Quoted(installFolder) + "\r\ndel " + Quoted(SelfRemovalBatchPath) + "\r\n";
}

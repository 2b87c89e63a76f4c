/*
 * Scans the arguments for help and version requests and prints the answer to standard output. The
 * language module is loaded only when there is something to answer, and the string table uses it
 * just while the text is built.
 */
#include "app/ProgramOptions.h"

#include "base/StringTable.h"
#include "language/LanguageTranslator.h"

#include <QTranslator>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace {

// "Uso:", shared with trvctl, and the usage text of TRV2004 after the synopsis.
constexpr int IdUsageWord = 2000;
constexpr int IdProgramUsage = 2016;

} // namespace

std::optional<int> AnswerProgramOptions(int argc, char* argv[]) {
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        help = help || option == "--help" || option == "-h";
        version = version || option == "--version";
    }
    if (!help && !version)
        return std::nullopt;
    std::string code;
    const std::unique_ptr<QTranslator> module(LoadFirstLanguageModule(code));
    TranslateStringTable(module.get());
    // With both options given, the version is printed and the help is not.
    const std::string text =
        version ? "TRV2004 " + LoadStr(IdVersionWord) + " " + TRV_VERSION + "\n"
                : LoadStr(IdUsageWord) + " TRV2004 [--help] [--version]\n" + LoadStr(IdProgramUsage);
    // `module` is destroyed on return, so the table must not be left with a pointer to it.
    TranslateStringTable(nullptr);
    return std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
}

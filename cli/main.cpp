#include "base/ProgramFolder.h"
#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "cli/CliOutput.h"
#include "language/LanguageTranslator.h"

#include <QTranslator>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    CCliArguments arguments;
    std::string error;
    if (!arguments.Parse(words, error)) {
        std::cerr << "trvctl: " << error << "\nTry 'trvctl --help'.\n";
        return CliExit::Usage;
    }
    if (arguments.help) {
        std::cout << (arguments.command ? CliCommandHelp(*arguments.command) : CliUsageText());
        return CliExit::Success;
    }
    // The program's texts in the window's language: its modules and the choice stored for it.
    SetProgramFileName("TRV2004");
    std::string code;
    static const std::unique_ptr<QTranslator> module(LoadFirstLanguageModule(code));
    TranslateStringTable(module.get());

    CCliOutput output(arguments.json, std::cout, std::cerr);
    CCliCommands commands(arguments, output, std::cin);
    return commands.Run();
}

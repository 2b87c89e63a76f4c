#include "base/ProgramFolder.h"
#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "cli/CliOutput.h"
#include "language/LanguageTranslator.h"

#include <QTranslator>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

int Run(int argc, char* argv[]) {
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

} // namespace

int main(int argc, char* argv[]) {
    // The last resort: whatever was not foreseen ends with its name and status 1, never with an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "trvctl: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "trvctl: unexpected failure\n";
    }
    return CliExit::DeviceError;
}

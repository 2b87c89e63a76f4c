#include "base/VersionInfo.h"
#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "cli/CliLanguage.h"
#include "cli/CliOutput.h"
#include "cli/CommandLine.h"
#include "settings/Journal.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

int Run(int argc, char* argv[]) {
    const std::vector<std::string> words = CommandLineWords(argc, argv);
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
    UseWindowLanguage();

    std::string version, description, product;
    GetVersionInfo(version, description, product);
    ProgramJournal().Program = "trvctl " + version;
    ProgramJournal().Notify = [](const std::string& message) { std::cerr << "trvctl: " << message << '\n'; };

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

#include "base/VersionInfo.h"
#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "cli/CliLanguage.h"
#include "cli/CliOutput.h"
#include "cli/CliTexts.h"
#include "cli/CommandLine.h"
#include "settings/Journal.h"

#include "base/StringTable.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

int Run(int argc, char* argv[]) {
    const std::vector<std::string> words = CommandLineWords(argc, argv);
    UseWindowLanguage();
    CCliArguments arguments;
    std::string error;
    if (!arguments.Parse(words, error)) {
        CCliOutput output(arguments.json, std::cout, std::cerr);
        output.Failure(arguments.command ? arguments.command->name : "", CliExit::Usage, 0,
                       error + "\n" + LoadStr(CliText::TryHelp), arguments.errorKey);
        return CliExit::Usage;
    }
    if (arguments.version) {
        std::cout << "trvctl " << LoadStr(IdVersionWord) << " " << TRV_VERSION << '\n';
        return CliExit::Success;
    }
    if (arguments.help) {
        std::cout << (arguments.command ? CliCommandHelp(*arguments.command) : CliUsageText());
        return CliExit::Success;
    }
    std::string version, description, product;
    GetVersionInfo(version, description, product);
    ProgramJournal().Program = "trvctl " + version;
    ProgramJournal().Notify = [](const std::string& message) { std::cerr << "trvctl: " << message << '\n'; };

    CCliOutput output(arguments.json, std::cout, std::cerr);
    CCliCommands commands(arguments, output, std::cin);
    return commands.Run();
}

// A script must learn that what trvctl printed did not arrive (a full disk, a closed pipe).
int OutputWritten(int status) {
    std::cout.flush();
    if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return status;
    const int error = errno;
    std::cerr << "trvctl: " << CliFormat(CliText::CannotWriteOutput, {std::strerror(error)}) << '\n';
    return status == CliExit::Success ? CliExit::DeviceError : status;
}

} // namespace

int main(int argc, char* argv[]) {
    // The last resort: whatever was not foreseen ends with its name and status 1, never with an abort.
    try {
        return OutputWritten(Run(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << "trvctl: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "trvctl: " << LoadStr(CliText::UnexpectedFailure) << '\n';
    }
    return CliExit::DeviceError;
}

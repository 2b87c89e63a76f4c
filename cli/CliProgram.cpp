/*
 * Takes the program from its words to its exit status. The language is set up first, then the
 * words are parsed; a parse error, the version or the help ends the run before the journal and the
 * commands are prepared.
 */
#include "cli/CliProgram.h"

#include "base/StringTable.h"
#include "base/VersionInfo.h"
#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "cli/CliLanguage.h"
#include "cli/CliOutput.h"
#include "cli/CliTexts.h"
#include "settings/Journal.h"

#include <iostream>

int RunCliProgram(const std::vector<std::string>& words, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    // Has to come before Parse, because the error and help texts are read from the string table.
    UseWindowLanguage();
    CCliArguments arguments;
    std::string error;
    if (!arguments.Parse(words, error)) {
        CCliOutput output(arguments.json, out, err);
        // The command may be null when parsing failed before one was recognised, hence the empty
        // name.
        output.Failure(arguments.command ? arguments.command->name : "", CliExit::Usage, 0,
                       error + "\n" + LoadStr(CliText::TryHelp), arguments.errorKey);
        return CliExit::Usage;
    }
    if (arguments.version) {
        out << "trvctl " << LoadStr(IdVersionWord) << " " << TRV_VERSION << '\n';
        return CliExit::Success;
    }
    if (arguments.help) {
        out << (arguments.command ? CliCommandHelp(*arguments.command) : CliUsageText());
        return CliExit::Success;
    }
    std::string version, description, product;
    GetVersionInfo(version, description, product);
    // The journal is shared by the whole process, so its program name and notices are set before
    // Run can use it.
    ProgramJournal().Program = "trvctl " + version;
    // The journal outlives one run: its notices go to the process's own error stream.
    ProgramJournal().Notify = [](const std::string& message) { std::cerr << "trvctl: " << message << '\n'; };

    CCliOutput output(arguments.json, out, err);
    // Keeps references to `arguments` and `output`, which are declared earlier and so outlive it.
    CCliCommands commands(arguments, output, in);
    return commands.Run();
}

// trvctl support: the bundle that a user sends with a problem report.

#include "cli/CliCommands.h"

#include "base/StringTable.h"
#include "base/Utf8Path.h"
#include "cli/CliTexts.h"
#include "settings/DurableFile.h"
#include "settings/Journal.h"
#include "settings/SupportBundle.h"

#include <cstdlib>

int CCliCommands::Support() {
    const std::filesystem::path folder = Utf8Path(args.operands[0]);
    const std::filesystem::path target = folder / SupportBundleName();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return Fail(CliExit::FileError, CannotCreateText(target, error));
    SupportBundleSources sources;
    sources.program = ProgramJournal().Program;
    sources.versions = {"language: " + LoadStr(IdLanguageName)};
    // The window's trace as well as this run's: a problem is often met in the window first.
    if (const char* window = std::getenv("TRV2004_TRACE"); window && *window)
        sources.traces.push_back(Utf8Path(window));
    if (!args.trace.empty())
        sources.traces.push_back(Utf8Path(args.trace));
    if (const std::string message = WriteSupportBundle(target, ProgramJournal(), sources, false);
        !message.empty())
        return Fail(CliExit::FileError, message);
    CJsonValue object = CCliOutput::SuccessObject(commandName);
    object.Set("file", Utf8Text(target));
    output.Success(object,
                   CliFormat(IdSupportBundleWritten, {CCliOutput::Printable(Utf8Text(target))}) + "\n");
    return CliExit::Success;
}

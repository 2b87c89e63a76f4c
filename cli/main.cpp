#include "base/StringTable.h"
#include "cli/CliOutput.h"
#include "cli/CliProgram.h"
#include "cli/CliTexts.h"
#include "cli/CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>

namespace {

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
        return OutputWritten(RunCliProgram(CommandLineWords(argc, argv), std::cin, std::cout, std::cerr));
    } catch (const std::exception& error) {
        std::cerr << "trvctl: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "trvctl: " << LoadStr(CliText::UnexpectedFailure) << '\n';
    }
    return CliExit::DeviceError;
}

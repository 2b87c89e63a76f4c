/*
 * Runs trvctl for a test and collects its exit status and both outputs. The usual way is a child
 * process whose standard streams are files in a private temporary folder: the constructor starts
 * it, a signal may follow, and one wait reaps it and reads the files, which are complete only
 * then. The other way calls the command program inside the test's process on string streams.
 */
#include "tests/cli/TrvctlRun.h"

#include "cli/CliProgram.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace trvtest {

TrvctlProcess::TrvctlProcess(const std::vector<std::string>& args, const std::string& input) {
    folder.Write("in", input);
    pid = ::fork();
    if (pid == 0) {
        const auto redirect = [](const std::string& path, int flags, int target) {
            const int fd = ::open(path.c_str(), flags, 0600);
            ::dup2(fd, target);
            ::close(fd);
        };
        redirect(folder.Path("in"), O_RDONLY, STDIN_FILENO);
        redirect(folder.Path("out"), O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
        redirect(folder.Path("err"), O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
        std::vector<char*> argv{const_cast<char*>(TRVCTL_PROGRAM)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(TRVCTL_PROGRAM, argv.data());
        ::_exit(127);
    }
}

TrvctlProcess::~TrvctlProcess() {
    // A child that was never waited for is killed and reaped here, so a test that fails early
    // leaves no process behind.
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

void TrvctlProcess::Signal(int signal) {
    ::kill(pid, signal);
}

TrvctlResult TrvctlProcess::Wait() {
    TrvctlResult result;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Tells the destructor that the child is reaped, since its pid may by now belong to another
    // process.
    pid = -1;
    // Exit status 3 gives 3; an end by SIGKILL, signal 9, gives 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = folder.Read("out");
    result.err = folder.Read("err");
    return result;
}

TrvctlResult RunTrvctl(const std::vector<std::string>& args, const std::string& input) {
    return TrvctlProcess(args, input).Wait();
}

TrvctlResult RunTrvctlHere(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    TrvctlResult result;
    result.status = RunCliProgram(args, in, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

} // namespace trvtest

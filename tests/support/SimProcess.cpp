/*
 * Runs trvsim as a child process. Both constructors go through start, which spawns the child and
 * blocks until it has printed its terminal path. The child is reaped in wait; stop sends the
 * signals and relies on wait for the status. A pid_ of -1 means there is no child to signal or
 * wait for, and exitStatus_ then holds the last known result.
 */
#include "tests/support/SimProcess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace trvtest {

namespace {

constexpr int StartTimeoutMs = 10000;

} // namespace

SimProcess::SimProcess(const std::vector<std::string>& args) {
    stateDir_ = tempDir_.Path("state");
    start(args);
}

SimProcess::SimProcess(const std::filesystem::path& stateDir, const std::vector<std::string>& args) {
    stateDir_ = stateDir;
    start(args);
}

SimProcess::~SimProcess() {
    stop();
}

std::filesystem::path SimProcess::program() {
    return TRVSIM_PROGRAM;
}

void SimProcess::start(const std::vector<std::string>& args) {
    // The trace goes into the object's own temporary folder even when the caller gave the state
    // folder, so it is gone once the object is.
    tracePath_ = tempDir_.Path("trace.txt");
    std::vector<std::string> argv = {program().string(), "--state", stateDir_.string(), "--trace",
                                     tracePath_.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    // The pointers lead into the strings of argv, which must stay unchanged until the spawn. The
    // closing null marks the end of the list.
    for (auto& arg : argv)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("cannot make a pipe for trvsim");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    int spawned = posix_spawn(&pid_, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, read returns 0 as soon as a child that failed early
    // exits. Left open, it would make the loop below wait out its whole timeout.
    close(out[1]);
    // posix_spawn returns the error number itself, so the message is made from that and not from
    // errno.
    if (spawned != 0) {
        close(out[0]);
        pid_ = -1;
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(spawned));
    }

    // The first line names the terminal; nothing else is written to standard output.
    std::string line;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(StartTimeoutMs);
    // One read may bring only part of the line, so pieces are gathered up to the line break. They
    // share one deadline instead of getting 10 seconds each.
    while (line.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        pollfd pfd{out[0], POLLIN, 0};
        char buffer[256];
        ssize_t n = 0;
        if (left.count() <= 0 || poll(&pfd, 1, static_cast<int>(left.count())) <= 0 ||
            (n = read(out[0], buffer, sizeof buffer)) <= 0)
            break;
        line.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    if (line.find('\n') == std::string::npos) {
        // The destructor does not run when a constructor throws, so the child has to be stopped
        // here.
        int status = stop();
        throw std::runtime_error("trvsim did not start (status " + std::to_string(status) + ")");
    }
    ptyPath_ = line.substr(0, line.find('\n'));
}

int SimProcess::wait(int timeoutMs) {
    if (pid_ <= 0)
        return exitStatus_;
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    pid_t done = 0;
    while ((done = waitpid(pid_, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (done == 0)
        return -1;
    // Once reaped, the number may be given to another process, so it is forgotten and later calls
    // return the stored status.
    pid_ = -1;
    // An exit code is kept as it is; a death by signal is told apart by adding 128, so SIGTERM
    // (15) gives 143.
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exitStatus_;
}

int SimProcess::stop() {
    if (pid_ <= 0)
        return exitStatus_;
    kill(pid_, SIGTERM);
    // A negative result means the child still runs after 10 seconds. SIGKILL cannot be caught or
    // ignored, so it follows.
    if (wait(10000) < 0) {
        kill(pid_, SIGKILL);
        wait(10000);
    }
    return exitStatus_;
}

} // namespace trvtest

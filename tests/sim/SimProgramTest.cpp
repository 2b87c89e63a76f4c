/*
 * Runs the simulator as a program and checks what surrounds the protocol: options and exit codes,
 * signals, the saved state folder, the trace and the serial line itself. Runs that end by
 * themselves go through a shell pipe, which captures their output. The others are held by a
 * process object while a client talks to their terminal. Tests of saved state end one process
 * before the next one opens the same folder.
 */
#include "tests/sim/TestDevice.h"
#include "tests/support/TempFolder.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace trvtest {
namespace {

const Bytes Ping = {0x01, 0x0A};
const Bytes PingReply = {0x01, 0x00, 0x01};

struct ProgramRun {
    int status;
    std::string output;
};

// Runs trvsim to its end with standard output and error captured; only for runs that end by themselves.
ProgramRun runProgram(const std::string& args) {
    // The shell splits `args` at blanks, and 2>&1 puts error messages into the same captured text.
    std::string command = SimProcess::program().string() + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ProgramRun run{-1, {}};
    std::array<char, 4096> buffer{};
    // The pipe is read to its end before it is closed, so a long output can neither block the
    // program nor be cut off.
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    int status = pclose(pipe);
    // A program ended by a signal has no exit code, and -1 keeps it apart from the codes the tests
    // expect.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(SimProgram, HelpExplainsEveryOption) {
    ProgramRun run = runProgram("--help");
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--state", "--set", "--link", "--device", "--baud", "--trace", "--fault",
                               "--idle-exit", "--help", "noreply", "badsum", "short", "echo", "extra",
                               "delay", "late=", "error=", "blocksize", "fillcount"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

TEST(SimProgram, WrongOptionsAndStatesEndWithAMessage) {
    CTempFolder dir;
    SimProcess::writeStateText(dir.Root(), {"family=1", "imagesize=abc"});
    struct Case {
        std::string args;
        std::string message;
    };
    // Every row must end with exit code 2. 1000 is no multiple of 128, and an upload region at
    // 131072 would begin where the image ends. The last row uses the folder prepared above, whose
    // second line is the bad one, hence device.txt:2.
    const Case cases[] = {
        {"--bogus", "unknown option --bogus"},
        {"--baud", "--baud needs a value"},
        {"--fault Ping", "COMMAND[#N]:KIND"},
        {"--fault Ping:explode", "unknown kind explode"},
        {"--fault Nothing:noreply", "unknown command Nothing"},
        {"--set family=1000", "family=1000"},
        {"--set imagesize=1000", "not a multiple of the block size"},
        {"--set regionoffset=131072", "upload region"},
        {"--state " + dir.Root().string(), "device.txt:2"},
    };
    for (const auto& c : cases) {
        ProgramRun run = runProgram(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << ": " << run.output;
    }
}

TEST(SimProgram, StopsCleanlyOnSignalsAndRemovesItsLink) {
    for (int signal : {SIGTERM, SIGINT}) {
        CTempFolder dir;
        auto link = dir.Root() / "ttyTRV";
        SimProcess sim({"--link", link.string()});
        EXPECT_EQ(std::filesystem::read_symlink(link).string(), sim.ptyPath());
        SimClient client(link.string());
        EXPECT_EQ(client.transact(Ping), PingReply);
        kill(sim.pid(), signal);
        EXPECT_EQ(sim.wait(5000), 0);
        // symlink_status looks at the link itself. A plain exists() would follow it, and a link
        // left behind to a vanished terminal would pass as removed.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));
    }
}

TEST(SimProgram, EndsAfterTheIdleTime) {
    SimProcess sim({"--idle-exit", "1"});
    EXPECT_EQ(sim.wait(5000), 0);
}

TEST(SimProgram, StateOutlivesTheProgram) {
    CTempFolder dir;
    auto state = dir.Root() / "device";
    {
        // The inner scope ends this process before the second one opens the same folder.
        SimProcess first(state, {"--set", "family=14"});
        SimClient client(first.ptyPath());
        // -1 only says that no error reply came; that the language was really stored shows in the
        // second run.
        EXPECT_EQ(errorCode(client.transact({0x02, 0x09, 0x04})), -1);
        EXPECT_EQ(client.transact({0x02, 0x0B, 0x02}), PingReply);
    }
    // Only whole files are ever left: no temporary file survives a save.
    for (const auto& entry : std::filesystem::directory_iterator(state))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    // No settings are passed this time, so family 14, language 4 and the deleted slot 2 can only
    // come from the folder.
    SimProcess second(state, {});
    SimClient client(second.ptyPath());
    Bytes languages = client.transact({0x01, 0x08});
    EXPECT_EQ(languages[2], 4);
    EXPECT_EQ(client.transact({0x01, 0x02})[2], 0x01);
    EXPECT_EQ(second.family(), 14);
    EXPECT_EQ(second.slotImage(1).size(), 131072u);
}

TEST(SimProgram, PreparedStateFolder) {
    CTempFolder dir;
    SimProcess::writeStateText(dir.Root(),
                               {"family=57", "slots=1", "languages=ITALIANO|DEUTSCH:2", "language=1"});
    SimProcess sim(dir.Root(), {});
    SimClient client(sim.ptyPath());
    Bytes identity = client.transact({0x01, 0x01});
    // The family follows the length and status bytes and two fields of 6 characters: 2 + 6 + 6 =
    // 14.
    EXPECT_EQ(std::string(identity.begin() + 14, identity.begin() + 18), "F057");
    EXPECT_EQ(client.transact({0x01, 0x02})[2], 0x01);
    // The slot is declared present but no image was prepared for it, and it reads as fully erased.
    EXPECT_EQ(sim.slotImage(1), Bytes(131072, 0xFF));
    Bytes languages = client.transact({0x01, 0x08});
    EXPECT_EQ(languages[2], 1);
    EXPECT_EQ(languages[3], 2);
}

TEST(SimProgram, TraceShowsEveryFrameInHex) {
    SimProcess sim;
    SimClient client(sim.ptyPath());
    client.transact(Ping);
    client.transact({0x01, 0x55});
    auto lines = sim.traceLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "> 01 0A 0B");
    EXPECT_EQ(lines[1], "< 01 00 01");
    EXPECT_EQ(lines[2], "> 01 55 56");
    // 0x16 is 22, the three leading bytes plus 19 of text; the comparison stops before the text.
    EXPECT_EQ(lines[3].substr(0, 14), "< 16 7F 00 04 ");
}

TEST(SimProgram, RequestsArriveInPiecesOrNotAtAll) {
    SimProcess sim;
    SimClient client(sim.ptyPath());
    // A request in two writes is one request. The pause only parts the pieces on the line; a device that
    // reads them at once must answer the same.
    client.send({0x03, 0x03});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // `write` is used because `send` would purge the line first. 0xDC is the checksum over both
    // pieces: 0x03 + 0x03 + 0x04 + 0xD2.
    client.write({0x04, 0xD2, 0xDC});
    Bytes open = client.readFor(300);
    EXPECT_EQ(open.size(), 8u);
    // Half a request followed by silence is dropped, and the next request is answered.
    client.write({0x05, 0x04});
    // The ping has to wait until the fragment is given up, or its bytes would be taken for the
    // rest of the block read.
    ASSERT_TRUE(sim.waitForTraceLine("? 05 04", 5000));
    EXPECT_EQ(client.transact(Ping), PingReply);
    auto lines = sim.traceLines();
    // Request and reply of the opening, the dropped fragment, then request and reply of the ping.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "? 05 04");
}

TEST(SimProgram, PacedDeviceAnswersTheSame) {
    SimProcess sim({"--baud", "57600"});
    SimClient client(sim.ptyPath());
    EXPECT_EQ(client.transact(Ping), PingReply);
    EXPECT_EQ(client.transact({0x01, 0x02}).size(), 52u);
    Bytes block = client.transact({0x05, 0x04, 0x01, 0x00, 0x00, 0x00});
    Bytes image = sim.slotImage(1);
    EXPECT_EQ(Bytes(block.begin() + 3, block.end() - 1), Bytes(image.begin(), image.begin() + 128));
}

TEST(SimProgram, ServesAGivenSerialDevice) {
    // The test keeps the master side and gives the simulator the slave side as its serial device.
    // grantpt and unlockpt have to come before the slave is opened.
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    std::string slave = ptsname(master);
    SimProcess sim({"--device", slave});
    EXPECT_EQ(sim.ptyPath(), slave);
    Bytes ping = SimClient::frame(Ping);
    ASSERT_EQ(write(master, ping.data(), ping.size()), 3);
    Bytes reply;
    // A silent line ends the loop after 100 waits of 20 ms, about two seconds, so a missing reply
    // fails the test instead of hanging it.
    for (int i = 0; i < 100 && reply.size() < 3; ++i) {
        pollfd pfd{master, POLLIN, 0};
        uint8_t buffer[16];
        if (poll(&pfd, 1, 20) > 0) {
            ssize_t n = read(master, buffer, sizeof buffer);
            if (n > 0)
                reply.insert(reply.end(), buffer, buffer + n);
        }
    }
    EXPECT_EQ(reply, PingReply);
    close(master);
}

} // namespace
} // namespace trvtest

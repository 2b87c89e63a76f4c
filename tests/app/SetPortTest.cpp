/*
 * Runs the script on a settings file in a temporary folder, then reads the result back with the
 * program's own loader. This checks that the script's output is something the program can parse,
 * not just that the script succeeds.
 */
#include "settings/PlatformData.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

// scripts/set-port.sh, with which run.sh points COM1 of its own settings at the simulated device.
namespace {

// A single quote can't stand inside single quotes, so each one closes the string, adds an escaped
// quote and reopens it: a'b becomes 'a'\''b'.
std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The port goes in unquoted, so it must be one plain shell word.
void SetPort(const std::filesystem::path& hive, const std::string& port, const std::string& device) {
    const std::string command = "bash " + ShellQuote(SET_PORT_SCRIPT) + " " + ShellQuote(hive.string()) +
                                " " + port + " " + ShellQuote(device);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

CPlatformData Loaded() {
    CPlatformData data;
    data.EnsureDefaults();
    data.Load();
    return data;
}

TEST(SetPort, CreatesTheHiveWithAMapOfOnePort) {
    CTempFolder settings{CTempFolder::Settings};
    SetPort(settings.Hive(), "COM1", "/dev/pts/7");
    EXPECT_EQ(Loaded().PortMap, (std::map<int, std::string>{{1, "/dev/pts/7"}}));
}

TEST(SetPort, ReplacesTheWholeMapAndKeepsEveryOtherKey) {
    CTempFolder settings{CTempFolder::Settings};
    std::filesystem::create_directories(settings.Hive().parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // script runs.
    std::ofstream(settings.Hive()) << "REGEDIT4\r\n\r\n"
                                   << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\ports]\r\n"
                                   << "\"COM5\"=\"/dev/ttyUSB0\"\r\n\r\n"
                                   << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Device]\r\n"
                                   << "\"AccessCode\"=dword:000007d4\r\n";
    const std::string awkward = "/tmp/a \"b\" \\c";
    SetPort(settings.Hive(), "COM1", "/dev/pts/3");
    // The first run drops COM5; this one replaces an existing COM1 with a value whose quotes and
    // backslash must survive both shell and file.
    SetPort(settings.Hive(), "COM1", awkward);
    const CPlatformData data = Loaded();
    EXPECT_EQ(data.PortMap, (std::map<int, std::string>{{1, awkward}}));
    EXPECT_EQ(data.AccessCode, 2004);
}

} // namespace

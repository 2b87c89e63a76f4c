/*
 * Runs trvctl as a separate process and checks its wait command by exit status, standard output
 * and standard error. The fixture writes a port map that sends COM1 to a path in a temporary
 * folder where nothing exists yet, so each test decides whether a device turns up there. Status 2
 * stands for wrong use, 1 for a timeout and 0 for a port found.
 */
#include "base/StringTable.h"
#include "tests/cli/TrvctlRun.h"
#include "tests/support/LocaleEnvironment.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using ::testing::HasSubstr;

namespace {

// trvctl wait with COM1 of the port map at a path where a device may appear.
class TrvctlWait : public ::testing::Test {
protected:
    void SetUp() override {
        CTempFolder::WriteFile(temp.Hive(),
                               "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Ports]\n"
                               "\"COM1\"=\"" +
                                   port.string() + "\"\n");
    }

    // The language trvctl speaks with or without language modules.
    CLocaleEnvironment italian{"it_IT.UTF-8", nullptr, nullptr};
    CTempFolder temp{CTempFolder::Settings};
    // Built from temp, so it must stay declared after it: members are initialised in the order of
    // declaration.
    const std::filesystem::path port = temp.Path("ttyTRV");
};

TEST_F(TrvctlWait, WrongUseIsRefused) {
    const struct {
        std::vector<std::string> args;
        const char* err;
    } cases[] = {
        {{"wait", "--timeout", "soon"}, "--timeout soon: indicare un numero di secondi"},
        {{"wait", "--timeout", "-1"}, "--timeout -1"},
        {{"status", "--timeout", "1"}, "--timeout vale solo per il comando wait"},
        {{"wait", "COM1"}, "troppi operandi per wait"},
    };
    for (const auto& c : cases) {
        const auto result = trvtest::RunTrvctl(c.args);
        EXPECT_EQ(result.status, 2) << c.err;
        EXPECT_THAT(result.err, HasSubstr(c.err));
    }
    // In the interface language, as every text of trvctl.
    const std::string program = (std::filesystem::path(TRVCTL_PROGRAM).parent_path() / "TRV2004").string();
    // The German text is checked only if its language module lies beside the program; otherwise
    // this part is passed over without a failure.
    if (std::filesystem::exists(program + ".DEU")) {
        const CLocaleEnvironment german("de_DE.UTF-8", nullptr, nullptr);
        EXPECT_THAT(trvtest::RunTrvctl({"wait", "--timeout", "bald"}).err,
                    HasSubstr("--timeout bald: eine Anzahl Sekunden angeben"));
    }
}

TEST_F(TrvctlWait, NoDeviceEndsAtTheTimeout) {
    // A fraction of a second is a valid timeout, unlike the -1 refused above.
    const auto result = trvtest::RunTrvctl({"wait", "--timeout", "0.5"});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr(LoadStr(IdDeviceNotConnected)));
    // The message goes to standard error alone, so a script reading the output gets no port name.
    EXPECT_EQ(result.out, "");
}

TEST_F(TrvctlWait, DeviceThatAppearsIsFound) {
    for (const bool json : {false, true}) {
        std::vector<std::string> args = {"wait", "--timeout", "30"};
        if (json)
            args.push_back("--json");
        trvtest::TrvctlProcess wait(args);
        // Gives trvctl time to start waiting before the link exists, so that the device appears
        // during the wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        trvtest::SimProcess sim;
        std::filesystem::create_symlink(sim.ptyPath(), port);
        const auto result = wait.Wait();
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, json ? "{\"command\":\"wait\",\"ok\":true,\"port\":\"COM1\",\"path\":\"" +
                                         port.string() + "\"}\n"
                                   : "COM1\n");
        // The second round must again start without a device, and create_symlink throws if the
        // path is still taken.
        std::filesystem::remove(port);
    }
}

} // namespace

/*
 * Checks the device values, the maker's address and the map from COM numbers to device paths that
 * CPlatformData reads from the settings hive. Each test prepares the hive, or leaves it absent,
 * and then starts an object with EnsureDefaults and Load. Numbers outside their range must end in
 * a CSettingsError rather than be cut to fit.
 */
#include "settings/PlatformData.h"
#include "settings/SettingsError.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;

namespace {

const std::string kDevice = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Device]\n";
const std::string kPorts = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Ports]\n";

CPlatformData Started() {
    CPlatformData data;
    data.EnsureDefaults();
    data.Load();
    return data;
}

TEST(PlatformDataTest, FirstRunDefaults) {
    CTempFolder temp{CTempFolder::Settings};
    const CPlatformData data = Started();
    // The access code 0x4d2 is 1234. The port map is not stored: without a Ports key it is made up
    // at load, and no such key appears in the file.
    EXPECT_EQ(CTempFolder::ReadFile(temp.Hive()),
              "REGEDIT4\n\n" + kDevice +
                  "\"AccessCode\"=dword:000004d2\n"
                  "\"LanguageClass\"=dword:00000000\n"
                  "\n"
                  "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Maker]\n"
                  "\"WebAddress\"=\"https://www.brumantis.example\"\n"
                  "\n");
    EXPECT_EQ(data.AccessCode, 1234);
    EXPECT_EQ(data.LanguageClass, 0);
    EXPECT_EQ(data.WebAddress, "https://www.brumantis.example");

    // The first and last of three blocks of 32 ports. Device numbers start again at 0 in each:
    // port 33 is ttyUSB0 and port 96 is ttyACM31, since 96 - 65 = 31.
    const std::pair<int, const char*> ports[] = {{1, "/dev/ttyS0"},    {32, "/dev/ttyS31"},
                                                 {33, "/dev/ttyUSB0"}, {64, "/dev/ttyUSB31"},
                                                 {65, "/dev/ttyACM0"}, {96, "/dev/ttyACM31"}};
    EXPECT_EQ(data.PortMap.size(), 96u);
    for (const auto& [port, path] : ports)
        EXPECT_EQ(data.PortMap.at(port), path);
}

TEST(PlatformDataTest, PortsSubkeyIsTheWholeMap) {
    CTempFolder temp{CTempFolder::Settings};
    // One entry of each kind: a plain one, a name in small letters, an empty path, a number above
    // the range and a name that is no port. Only the first two count.
    CTempFolder::WriteFile(temp.Hive(), "REGEDIT4\n" + kPorts +
                                            "\"COM1\"=\"/tmp/trvsim-pty\"\n"
                                            "\"com200\"=\"/dev/serial/by-id/usb-x\"\n"
                                            "\"COM3\"=\"\"\n"
                                            "\"COM256\"=\"/dev/ttyS9\"\n"
                                            "\"Note\"=\"ignored\"\n");
    const CPlatformData data = Started();
    // The whole map is compared, so the 96 default ports must be gone as soon as the key exists.
    EXPECT_EQ(data.PortMap,
              (std::map<int, std::string>{{1, "/tmp/trvsim-pty"}, {200, "/dev/serial/by-id/usb-x"}}));
}

TEST(PlatformDataTest, StoredValuesAndRanges) {
    CTempFolder temp{CTempFolder::Settings};
    // 0xffff, or 65535, is the largest access code accepted; the first bad value below, 0x10000,
    // is one more.
    CTempFolder::WriteFile(temp.Hive(),
                           "REGEDIT4\n" + kDevice +
                               "\"AccessCode\"=dword:0000ffff\n\"LanguageClass\"=dword:00000002\n");
    const CPlatformData data = Started();
    EXPECT_EQ(data.AccessCode, 65535);
    EXPECT_EQ(data.LanguageClass, 2);

    // The others are 10 for the language and ffffffff, which as a signed number is -1 and so falls
    // below the range.
    for (const char* bad : {"\"AccessCode\"=dword:00010000\n", "\"LanguageClass\"=dword:0000000a\n",
                            "\"AccessCode\"=dword:ffffffff\n"}) {
        // Each round rewrites the whole hive, so only one value is wrong at a time.
        CTempFolder::WriteFile(temp.Hive(), "REGEDIT4\n" + kDevice + bad);
        try {
            Started();
            ADD_FAILURE() << bad;
        } catch (const CSettingsError& e) {
            EXPECT_THAT(e.what(), HasSubstr(temp.Hive().string()));
        }
    }
}

} // namespace

// How often the settings passes open and replace the hive file, seen through inotify, and what a start that
// fails leaves of it.
#include "base/StringTable.h"
#include "settings/SettingsError.h"
#include "settings/WindowSettings.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Counts the opens of one file and its replacements (a file renamed over it) while it lives.
class CHiveWatch {
public:
    explicit CHiveWatch(const std::filesystem::path& file)
        : fd(::inotify_init1(IN_NONBLOCK)), name(file.filename().string()) {
        ::inotify_add_watch(fd, file.parent_path().c_str(), IN_OPEN | IN_MOVED_TO);
    }
    ~CHiveWatch() { ::close(fd); }
    CHiveWatch(const CHiveWatch&) = delete;
    CHiveWatch& operator=(const CHiveWatch&) = delete;

    // The events since the last call.
    struct Counts {
        int opens = 0;
        int replacements = 0;
    };
    Counts Take() const {
        Counts counts;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && name == event->name)
                    ++((event->mask & IN_OPEN) ? counts.opens : counts.replacements);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return counts;
    }

private:
    int fd;
    std::string name;
};

std::string PortMap(int ports) {
    std::string text = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Ports]\n";
    for (int port = 1; port <= ports; ++port)
        text += "\"COM" + std::to_string(port) + "\"=\"/dev/ttyS" + std::to_string(port) + "\"\n";
    return text;
}

// What the window does with the machine hive before it appears.
void StartUp() {
    CLastData last;
    COptData opt;
    CPlatformData platform;
    int journalKeepMonths = 0;
    LoadWindowSettings(last, opt, platform, journalKeepMonths);
}

// A hive changed within the clock tick of a read may keep its stamp, so the store reads it again until it
// has settled: the tests that count opens give it that time.
void LetSettle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

TEST(HiveReads, EachLoadAndEachEnsureOfPresentValuesReadsTheHiveAtMostOnce) {
    CTempFolder temp{CTempFolder::Settings};
    CTempFolder::WriteFile(temp.Hive(), PortMap(40));
    CLastData last;
    CPlatformData platform;
    last.EnsureDefaults();
    platform.EnsureDefaults();

    const CHiveWatch watch(temp.Hive());
    last.EnsureDefaults();
    EXPECT_LE(watch.Take().opens, 1);
    last.Load();
    EXPECT_LE(watch.Take().opens, 1);
    platform.Load();
    EXPECT_LE(watch.Take().opens, 1);
    EXPECT_EQ(platform.PortMap.size(), 40u);
    EXPECT_EQ(last.SelModIdx, 1);
}

TEST(HiveReads, AStartReadsTheHiveOnceAndWritesTheMissingDefaultsInOneReplacement) {
    CTempFolder temp{CTempFolder::Settings};
    CTempFolder::WriteFile(temp.Hive(), PortMap(40));
    LetSettle();
    const CHiveWatch watch(temp.Hive());
    StartUp();
    CHiveWatch::Counts counts = watch.Take();
    EXPECT_EQ(counts.opens, 1);
    EXPECT_EQ(counts.replacements, 1);
    const std::string written = CTempFolder::ReadFile(temp.Hive());
    EXPECT_THAT(written, HasSubstr("\"SelModIdx\"=dword:00000001\n"));
    EXPECT_THAT(written, HasSubstr("\"WebAddress\"=\"https://www.brumantis.example\"\n"));
    EXPECT_THAT(written, StartsWith(PortMap(40)));

    // Every later start finds its defaults; once a read found the file settled, it is not even opened.
    LetSettle();
    for (const int opens : {1, 0}) {
        StartUp();
        counts = watch.Take();
        EXPECT_LE(counts.opens, opens);
        EXPECT_EQ(counts.replacements, 0);
    }

    // A change by another program is seen at the next start.
    std::string edited = written;
    edited.replace(edited.find("/dev/ttyS1\""), 11, "/dev/ttyS9\"");
    CTempFolder::WriteFile(temp.Hive(), edited);
    CPlatformData platform;
    platform.Load();
    EXPECT_EQ(platform.PortMap.at(1), "/dev/ttyS9");
}

// A start that reports the hive writes nothing into it, not even the defaults that were missing before the
// faulty value was met.
TEST(HiveReads, AHiveThatIsReportedIsLeftAsItWas) {
    const std::string device = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Device]\n";
    const struct {
        const char* name;
        std::string hive;
        std::string message;
    } cases[] = {
        {"a text where a number belongs", "REGEDIT4\n\n" + device + "\"AccessCode\"=\"2004\"\n",
         LoadStr(IdSettingsWrongType) + " 'AccessCode'"},
        {"a number out of its range", "REGEDIT4\n\n" + device + "\"AccessCode\"=dword:00010000\n",
         LoadStr(IdSettingsOutOfRange) + " 'AccessCode'"},
        {"a malformed line", "REGEDIT4\n\n" + device + "AccessCode=2004\n",
         LoadStr(IdSettingsUnreadable) + " \""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTempFolder temp{CTempFolder::Settings};
        CTempFolder::WriteFile(temp.Hive(), c.hive);
        try {
            StartUp();
            ADD_FAILURE() << "started";
        } catch (const CSettingsError& error) {
            EXPECT_THAT(error.what(), StartsWith(c.message));
            EXPECT_THAT(error.what(), HasSubstr(temp.Hive().string()));
        }
        EXPECT_EQ(CTempFolder::ReadFile(temp.Hive()), c.hive);
    }
}

} // namespace

// How often a pass over the settings opens the hive file, seen through inotify.
#include "settings/LastData.h"
#include "settings/PlatformData.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Counts the opens of one file while it lives.
class COpenCounter {
public:
    explicit COpenCounter(const std::filesystem::path& file) : fd(::inotify_init1(IN_NONBLOCK)) {
        ::inotify_add_watch(fd, file.c_str(), IN_OPEN);
    }
    ~COpenCounter() { ::close(fd); }
    int Opens() const {
        int opens = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            opens += static_cast<int>(static_cast<size_t>(n) / sizeof(inotify_event));
        return opens;
    }

private:
    int fd;
};

TEST(HiveReads, EachLoadAndEachEnsureOfPresentValuesReadsTheHiveOnce) {
    CTempFolder temp{CTempFolder::Settings};
    std::string ports = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Ports]\n";
    for (int port = 1; port <= 40; ++port)
        ports += "\"COM" + std::to_string(port) + "\"=\"/dev/ttyS" + std::to_string(port) + "\"\n";
    CTempFolder::WriteFile(temp.Hive(), ports);
    CLastData last;
    CPlatformData platform;
    last.EnsureDefaults();
    platform.EnsureDefaults();

    const COpenCounter counter(temp.Hive());
    last.EnsureDefaults();
    EXPECT_EQ(counter.Opens(), 1);
    last.Load();
    EXPECT_EQ(counter.Opens(), 1);
    platform.Load();
    EXPECT_EQ(counter.Opens(), 1);
    EXPECT_EQ(platform.PortMap.size(), 40u);
    EXPECT_EQ(last.SelModIdx, 1);
}

} // namespace

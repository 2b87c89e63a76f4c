// The durable write must flush the file and then its folder. fsync is replaced for this program so that each
// call can be recorded with the path of what was flushed.
#include "settings/DurableFile.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> synced;

} // namespace

extern "C" int fsync(int fd) {
    char path[4096] = {};
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    synced.emplace_back(path, n > 0 ? static_cast<size_t>(n) : 0);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

TEST(DurableFile, FlushesTheDataAndThenTheFolderThatNamesIt) {
    CTempFolder temp;
    const std::string folder = std::filesystem::canonical(temp.Root()).string();
    for (const bool replace : {true, false}) {
        synced.clear();
        const auto file = temp.Root() / (replace ? "a.ori" : "b.ori");
        ASSERT_FALSE(WriteFileDurably(file, "image", replace));
        ASSERT_EQ(synced.size(), 2u);
        EXPECT_EQ(synced[0].rfind(folder + "/.trv2004-", 0), 0u) << synced[0];
        EXPECT_EQ(synced[1], folder);
    }
}

} // namespace

/*
 * Checks the functions that replace a file by way of a temporary in the same folder.
 * WriteFileDurably and CheckTargetFolder return an error code, which is false on success, while
 * WriteThroughTemp returns a message, empty on success. The tests look at the modes, the contents
 * and the number of folder entries left afterwards, and at which leftover temporaries a later
 * write clears away.
 */
#include "settings/DurableFile.h"
#include "base/StringTable.h"

#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The mask drops the file type bits, so the result compares directly with a mode such as 0600.
mode_t ModeOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
}

// A temporary of this program as a writer that was killed leaves it, last written `age` seconds ago.
fs::path LeftTemporary(const fs::path& folder, const std::string& name, int age) {
    const fs::path temp = folder / name;
    CTempFolder::WriteFile(temp, "half an ima");
    // The first time is the last access, the second the last modification.
    const timespec times[2] = {{::time(nullptr) - age, 0}, {::time(nullptr) - age, 0}};
    EXPECT_EQ(::utimensat(AT_FDCWD, temp.c_str(), times, 0), 0);
    return temp;
}

// Hidden files are counted as well, so a forgotten temporary shows up here.
size_t EntriesIn(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(DurableFile, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
    CTempFolder temp;
    const fs::path file = temp.Root() / "car.ori";
    // The umask belongs to the whole process: it is fixed for a known result, 0666 without 022
    // being 0644, and put back at the end.
    const mode_t oldMask = ::umask(022);
    CTempFolder::WriteFile(file, "old");
    ::chmod(file.c_str(), 0600);
    EXPECT_FALSE(WriteFileDurably(file, "new", true));
    EXPECT_EQ(ModeOf(file), 0600);
    EXPECT_EQ(CTempFolder::ReadFile(file), "new");

    EXPECT_FALSE(WriteFileDurably(temp.Root() / "fresh.ori", "x", false));
    EXPECT_EQ(ModeOf(temp.Root() / "fresh.ori"), 0644);
    ::umask(oldMask);
}

TEST(DurableFile, ANameAsLongAsTheSystemAllowsCanBeWritten) {
    CTempFolder temp;
    const fs::path folder = temp.Root();
    // With names limited to 255 bytes, a temporary named after the target plus a longer suffix
    // would already fail at 250.
    for (const size_t length : {250, 255}) {
        const fs::path file = folder / (std::string(length - 4, 'a') + ".bin");
        EXPECT_EQ(WriteThroughTemp(file, "image", true), "") << length;
        EXPECT_EQ(CTempFolder::ReadFile(file), "image");
    }
    EXPECT_EQ(EntriesIn(folder), 2u);
}

TEST(DurableFile, WithoutReplaceAnExistingFileStaysAndNothingIsLeftBehind) {
    CTempFolder temp;
    const fs::path folder = temp.Root();
    const fs::path file = folder / "car.ori";
    CTempFolder::WriteFile(file, "mine");
    EXPECT_EQ(WriteFileDurably(file, "theirs", false), std::errc::file_exists);
    EXPECT_EQ(CTempFolder::ReadFile(file), "mine");
    const fs::path missing = folder / "missing" / "car.ori";
    const std::string message = WriteThroughTemp(missing, "x", true);
    // rfind() from position 0 that returns 0 means the message starts with this text.
    EXPECT_EQ(message.rfind(LoadStr(IdCannotCreateFile) + " \"" + missing.string() + "\".", 0), 0u)
        << message;
    EXPECT_EQ(EntriesIn(folder), 1u);
}

TEST(DurableFile, TemporariesOfADeadWriterAreRemovedOthersStay) {
    CTempFolder temp;
    const fs::path folder = temp.Root();
    // Only this one is old, unlocked and named like the program's own temporaries; each of the
    // others misses one of these conditions.
    const fs::path dead = LeftTemporary(folder, ".trv2004-deadwriter01.tmp", 3600);
    const fs::path young = LeftTemporary(folder, ".trv2004-justcreated.tmp", 0);
    const fs::path held = LeftTemporary(folder, ".trv2004-stillwrites.tmp", 3600);
    const fs::path foreign = LeftTemporary(folder, ".car.ori.123456.tmp", 3600);
    // The lock belongs to this open file, so it stops a second open in the same process too.
    const int holder = ::open(held.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    EXPECT_FALSE(WriteFileDurably(folder / "car.ori", "image", true));
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(young));
    EXPECT_TRUE(fs::exists(held));
    EXPECT_TRUE(fs::exists(foreign));
    ::close(holder);
}

TEST(DurableFile, TheTargetFolderIsCheckedBeforeAnyTransfer) {
    CTempFolder temp;
    EXPECT_FALSE(CheckTargetFolder(temp.Root() / "car.ori"));
    EXPECT_EQ(CheckTargetFolder(temp.Root() / "missing" / "car.ori"), std::errc::no_such_file_or_directory);
    CTempFolder::WriteFile(temp.Root() / "file", "x");
    // Here a plain file stands where the folder should be; in the next check the target itself is
    // a folder.
    EXPECT_EQ(CheckTargetFolder(temp.Root() / "file" / "car.ori"), std::errc::not_a_directory);
    EXPECT_EQ(CheckTargetFolder(temp.Root()), std::errc::is_a_directory);
}

} // namespace

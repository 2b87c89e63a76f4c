#include "device/SleepBlock.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

std::size_t OpenDescriptors() {
    const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

// Granted or not (a machine without a login manager), a block leaves nothing open behind it.
TEST(SleepBlockTest, LeavesNothingHeldWhenItEnds) {
    const std::size_t before = OpenDescriptors();
    for (int i = 0; i < 3; ++i) {
        const CSleepBlock block;
        if (block.Held()) {
            EXPECT_GT(OpenDescriptors(), before);
        }
    }
    EXPECT_EQ(OpenDescriptors(), before);
}

} // namespace

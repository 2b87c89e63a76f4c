/*
 * Checks how GaugePosition maps an amount done and a total onto a range of 0 to 100.
 */
#include "base/GaugePosition.h"

#include <gtest/gtest.h>

namespace {

TEST(GaugePosition, ClampsScalesAndRoundsHalfUp) {
    // 1 of 8 is 12.5 and gives 13; 1 of 201 is about 0.498 and gives 0. A total of zero or less
    // gives 100.
    const struct {
        long long done;
        long long total;
        int percent;
    } cases[] = {
        {1, 3, 33},      {2, 3, 67},  {131072, 131072, 100}, {1, 8, 13},
        {0, 100, 0},     {5, 0, 100}, {5, -3, 100},          {-7, 100, 0},
        {150, 100, 100}, {1, 200, 1}, {1, 201, 0},           {4294967295LL, 4294967296LL, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GaugePosition(c.done, c.total, 0, 100), c.percent) << c.done << " of " << c.total;
}

} // namespace

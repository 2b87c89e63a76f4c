/*
 * Checks the comparison of two images held in memory: the verdict, the list of changed regions and
 * the test whether changes lie outside an area. The images are synthetic, random bytes for a base
 * and small known changes on top, so the expected regions follow from how each image was made.
 */
#include "files/ImageDiff.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes RandomImage(std::size_t size, unsigned seed) {
    // The standard fixes the sequence of this generator for a given seed, so the same image comes
    // out on every run and platform.
    std::mt19937 random(seed);
    Bytes image(size);
    for (std::uint8_t& byte : image)
        byte = static_cast<std::uint8_t>(random());
    return image;
}

// `regions` maps of 40 bytes each, spread over the image, every byte changed.
Bytes Tuned(Bytes image, int regions) {
    // Dividing by one more than the number of regions keeps them off the start and the end. With
    // 50 regions in 1 MiB the step is 20560, so the last one starts at 1028000 and fits.
    const std::size_t step = image.size() / static_cast<std::size_t>(regions + 1);
    for (int r = 1; r <= regions; ++r)
        for (std::size_t i = 0; i < 40; ++i)
            image[static_cast<std::size_t>(r) * step + i] ^= 0x5A;
    return image;
}

} // namespace

TEST(ImageDiffTest, VerdictsOnSyntheticImages) {
    constexpr std::size_t MiB = 1 << 20;
    const Bytes base = RandomImage(MiB, 1);
    Bytes padded = base;
    // Extra bytes of FF at the end count as one region on the same base, while the same length of
    // zeros counts as data and makes the base different.
    padded.resize(MiB + 65536, 0xFF);
    Bytes paddedWithData = base;
    paddedWithData.resize(MiB + 65536, 0x00);
    Bytes cellByCell = base;
    // Sixteen single changes with three equal bytes between them must be joined into one region.
    for (std::size_t i = 4096; i < 4096 + 64; i += 4)
        cellByCell[i] ^= 1;
    const struct {
        const char* name;
        Bytes other;
        ImageVerdict verdict;
        std::size_t regions; // checked unless the base differs
    } cases[] = {
        {"identical", base, ImageVerdict::Identical, 0},
        {"one map", Tuned(base, 1), ImageVerdict::SameBase, 1},
        {"ten maps", Tuned(base, 10), ImageVerdict::SameBase, 10},
        {"fifty maps", Tuned(base, 50), ImageVerdict::SameBase, 50},
        {"cells of one map", cellByCell, ImageVerdict::SameBase, 1},
        {"another car", RandomImage(MiB, 2), ImageVerdict::DifferentBase, 1},
        {"truncated", Bytes(base.begin(), base.begin() + MiB / 2), ImageVerdict::DifferentBase, 1},
        {"padded with erased bytes", padded, ImageVerdict::SameBase, 1},
        {"followed by data", paddedWithData, ImageVerdict::DifferentBase, 1},
        {"empty", Bytes{}, ImageVerdict::DifferentBase, 1},
    };
    for (const auto& c : cases) {
        const ImageComparison comparison = CompareImages(base, c.other);
        EXPECT_EQ(comparison.verdict, c.verdict) << c.name;
        if (c.verdict != ImageVerdict::DifferentBase) {
            EXPECT_EQ(comparison.regions.size(), c.regions) << c.name;
        }
        // The verdict may not depend on which image comes first, also when their lengths differ.
        EXPECT_EQ(CompareImages(c.other, base).verdict, c.verdict) << c.name << ", the other way round";
    }
}

TEST(ImageDiffTest, RegionsAndWhetherTheyLieOutsideAnArea) {
    Bytes a(1000, 0x11);
    Bytes b = a;
    b[100] = 0;
    b[101] = 0;
    b[500] = 0;
    const ImageComparison comparison = CompareImages(a, b);
    ASSERT_EQ(comparison.regions.size(), 2u);
    EXPECT_EQ(comparison.regions[0].offset, 100u);
    EXPECT_EQ(comparison.regions[0].length, 2u);
    EXPECT_EQ(comparison.regions[1].offset, 500u);
    EXPECT_EQ(comparison.changedBytes, 3u);
    // The area is given as offset and length: 401 bytes from 100 reach up to 500 and cover both
    // regions, 400 bytes stop at 499 and miss the second, and an area that starts at 101 misses
    // the first byte of the first region.
    EXPECT_FALSE(DiffersOutside(comparison, 100, 401));
    EXPECT_TRUE(DiffersOutside(comparison, 100, 400));
    EXPECT_TRUE(DiffersOutside(comparison, 101, 500));
}

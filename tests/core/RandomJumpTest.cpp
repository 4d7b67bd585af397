// Skipping draws and finding the last 0 ahead must agree with drawing one
// value at a time, wherever the sequence stands in its cycle.
#include "core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Places the sequence `offset` draws after seeding with `seed`.
void placeSequence(std::uint32_t seed, std::uint64_t offset) {
    Random::seed(seed);
    for (std::uint64_t i = 0; i < offset; ++i) {
        Random::next();
    }
}

struct Window {
    std::uint32_t seed;
    // Draws made one at a time before the window, or skipped when `skipped`.
    std::uint64_t before;
    bool skipped;
    std::uint32_t count;
};

class RandomWindow : public testing::TestWithParam<Window> {};

TEST_P(RandomWindow, AgreesWithDrawingOneAtATime) {
    const Window& window = GetParam();
    const auto place = [&window] {
        if (window.skipped) {
            Random::seed(window.seed);
            Random::skip(window.before);
        } else {
            placeSequence(window.seed, window.before);
        }
    };
    place();
    std::int64_t lastZero = -1;
    for (std::uint32_t i = 0; i < window.count; ++i) {
        if (Random::next() == 0) {
            lastZero = i;
        }
    }
    const int after = Random::next();

    place();
    const std::uint64_t drawsBefore = Random::getDrawCount();
    const std::uint64_t jumpedBefore = Random::getJumpedCount();
    EXPECT_EQ(Random::findLastZero(window.count), lastZero);
    EXPECT_EQ(Random::getDrawCount(), drawsBefore) << "looking ahead is not drawing";
    Random::skip(window.count);
    EXPECT_EQ(Random::getDrawCount(), drawsBefore + window.count);
    EXPECT_EQ(Random::getJumpedCount(), jumpedBefore + window.count);
    EXPECT_EQ(Random::next(), after);
}

INSTANTIATE_TEST_SUITE_P(Windows, RandomWindow,
                         testing::Values(
                             // Nothing ahead, and a short window that holds no 0.
                             Window{1, 0, false, 0}, Window{1, 0, false, 10},
                             // Windows long enough for several zeros, at several places.
                             Window{1, 0, false, 200000}, Window{42, 12345, false, 70000},
                             Window{977, 3, false, 32768},
                             // Near the end of the cycle (seed 0 comes back after 2^32 draws), so
                             // the window wraps around to its start.
                             Window{0, (std::uint64_t{1} << 32) - 100, true, 5000},
                             Window{0, (std::uint64_t{1} << 32) - 3, true, 1},
                             // Skips of every size agree with drawing.
                             Window{7, 1, true, 1}, Window{7, 65537, true, 100000},
                             Window{123456, 999999, true, 40000}));

struct Multiples {
    std::uint32_t seed;
    std::uint32_t count;
    std::uint32_t divisor;
};

class RandomMultiples : public testing::TestWithParam<Multiples> {};

TEST_P(RandomMultiples, FindsTheLastMultipleLikeDrawingOneAtATime) {
    const Multiples& draws = GetParam();
    Random::seed(draws.seed);
    std::int64_t last = -1;
    for (std::uint32_t i = 0; i < draws.count; ++i) {
        if (Random::next() % static_cast<int>(draws.divisor) == 0) {
            last = i;
        }
    }
    const int after = Random::next();

    Random::seed(draws.seed);
    const std::uint64_t drawsBefore = Random::getDrawCount();
    const std::uint64_t jumpedBefore = Random::getJumpedCount();
    EXPECT_EQ(Random::drawForLastMultiple(draws.count, draws.divisor), last);
    EXPECT_EQ(Random::getDrawCount(), drawsBefore + draws.count);
    // Only a divisor beyond the largest draw lets the draws be jumped over.
    const bool jumped = draws.divisor > static_cast<std::uint32_t>(Random::max);
    EXPECT_EQ(Random::getJumpedCount(), jumpedBefore + (jumped ? draws.count : 0));
    EXPECT_EQ(Random::next(), after);
}

INSTANTIATE_TEST_SUITE_P(Draws, RandomMultiples,
                         testing::Values(
                             // Counts around the four draws handled at once, every draw a hit.
                             Multiples{5, 0, 1}, Multiples{5, 1, 1}, Multiples{5, 3, 1},
                             Multiples{5, 4, 1}, Multiples{5, 7, 1},
                             // Hits in any of the four places, then none near the end.
                             Multiples{1, 9, 3}, Multiples{2, 10, 3}, Multiples{3, 11, 3},
                             Multiples{4, 13, 3}, Multiples{1, 10, 40000},
                             // Long runs with rare hits, and divisors on both sides of the
                             // largest draw.
                             Multiples{17, 5000, 4999}, Multiples{18, 40000, 32767},
                             Multiples{19, 40000, 32768}, Multiples{20, 150000, 150000}));

TEST(Random, SkippingAWholeCycleComesBackToTheSameDraws) {
    Random::seed(99);
    const int first = Random::next();
    Random::seed(99);
    Random::skip(std::uint64_t{1} << 32);
    EXPECT_EQ(Random::next(), first);
}

} // namespace

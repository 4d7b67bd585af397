/*
 * Pins the key codes bound to the actions and the exact numbers the random generator draws, so
 * that a seed keeps giving the same sequence.
 */
#include "core/Configuration.h"
#include "core/Random.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

TEST(Configuration, BindsTheSixActions) {
    const Configuration& configuration = Configuration::getInstance();
    EXPECT_EQ(configuration.getKeyCount(), 6);
    EXPECT_EQ(configuration.getMaxFormationSize(), 4);
    const int codes[] = {73, 74, 72, 71, 57, 66};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(configuration.getKey(static_cast<KeyAction>(i)), codes[i]) << i;
    }
    // One past the last action must throw, not read beyond the bindings.
    EXPECT_THROW(configuration.getKey(static_cast<KeyAction>(6)), std::out_of_range);
}

TEST(Random, StaysWithinTheRangeAndRepeatsAfterReseeding) {
    Random::seed(1234);
    std::vector<int> first;
    for (int i = 0; i < 1000; ++i) {
        first.push_back(Random::next());
        ASSERT_GE(first.back(), 0);
        ASSERT_LE(first.back(), 32767);
    }
    Random::seed(1234);
    for (int draw : first) {
        ASSERT_EQ(Random::next(), draw);
    }
}

TEST(Random, FollowsTheClassicPortableSequence) {
    // Seed 1 steps to 1 * 1103515245 + 12345 = 1103527590, and the whole part of that over 65536
    // is 16838.
    Random::seed(1);
    EXPECT_EQ(Random::next(), 16838);
    EXPECT_EQ(Random::next(), 5758);
    EXPECT_EQ(Random::next(), 10113);
}

// Dividing by the largest draw makes the upper end reachable: 32767 gives exactly 1.
TEST(Random, FractionIsTheDrawOver32767) {
    Random::seed(1);
    EXPECT_FLOAT_EQ(Random::fraction(), 16838.f / 32767.f);
}

} // namespace

/*
 * Checks the two directions of the strength formula: generateValues turns a strength into one
 * value per range, and computeStrength turns values back into a strength. The strength is the
 * product of the values, with the factor applied once per value, times 3 for a side or 6 for
 * everyone. Values before the last are drawn at random, and the last is solved from what remains,
 * so the tests seed Random before generating.
 */
#include "core/Random.h"
#include "rules/StrengthCalculation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using namespace BattleEnums;

// Each inner list must hold three numbers, lower bound, upper bound and step, because they are
// read without a bounds check. A step of 0 allows any value in between.
StrengthCalculation calculation(std::vector<std::vector<float>> ranges, float factor) {
    StrengthCalculation result;
    for (const auto& range : ranges) {
        result.addRange(range[0], range[1], range[2]);
    }
    result.setFactor(factor);
    return result;
}

TEST(StrengthCalculation, SolvesASingleValueAndClampsToItsBounds) {
    struct Case {
        const char* name;
        std::vector<std::vector<float>> ranges;
        float factor;
        float strength;
        Target target;
        std::vector<float> expected;
    };
    // A single value is strength / (factor * group): 21 / 2 = 10.5 rounds to 11 on a step of 1,
    // and 20.8 / 2 = 10.4 to 10. With two ranges the factor 25 counts twice: 2 * 0.05 * 625 = 62.5
    // is the least possible strength, and 10 * 3 * 625 = 18750 the most, so 1e6 ends at both upper
    // bounds.
    const Case cases[] = {
        {"inside", {{1, 100, 0}}, 1, 37, SingleEnemy, {37}},
        {"above", {{1, 100, 0}}, 1, 300, SingleEnemy, {100}},
        {"below", {{1, 100, 0}}, 1, 0.5f, SingleEnemy, {1}},
        {"a side costs three", {{1, 100, 0}}, 1, 90, AllEnemies, {30}},
        {"everyone costs six", {{1, 100, 0}}, 1, 90, Everyone, {15}},
        {"half a step goes up", {{1, 300, 1}}, 2, 21, Self, {11}},
        {"nearer step below", {{1, 300, 1}}, 2, 20.8f, Self, {10}},
        {"lowest of two ranges", {{2, 10, 1}, {0.05f, 3, 0}}, 25, 62.5f, SingleEnemy, {2, 0.05f}},
        {"highest of two ranges", {{2, 10, 1}, {0.05f, 3, 0}}, 25, 1e6f, SingleEnemy, {10, 3}},
        {"no ranges", {}, 1, 1.0f, SingleEnemy, {}},
    };
    for (const Case& c : cases) {
        Random::seed(3);
        EXPECT_EQ(calculation(c.ranges, c.factor).generateValues(c.strength, c.target), c.expected)
            << c.name;
    }
}

TEST(StrengthCalculation, DrawsTheFirstValueOnItsGridAndSolvesTheLast) {
    const StrengthCalculation timed = calculation({{2, 10, 1}, {0.05f, 3, 0}}, 25);
    // Indexed by the duration itself, hence 11 slots for values up to 10; the fatal range checks
    // below run before the indexing.
    std::vector<bool> durationsSeen(11, false);
    Random::seed(11);
    for (int i = 0; i < 300; ++i) {
        const std::vector<float> values = timed.generateValues(1000, SingleAlly);
        ASSERT_EQ(values.size(), 2u);
        const float duration = values[0];
        ASSERT_EQ(duration, static_cast<float>(static_cast<int>(duration))) << "on the grid";
        ASSERT_GE(duration, 2.0f);
        ASSERT_LE(duration, 10.0f);
        durationsSeen[static_cast<std::size_t>(duration)] = true;
        // The second value makes up for the drawn one: a duration of 2 gives 1000 / 1250 = 0.8, a
        // duration of 10 gives 0.16.
        EXPECT_FLOAT_EQ(values[1], 1000.0f / (625.0f * duration));
        EXPECT_GE(values[1], 0.05f);
        EXPECT_LE(values[1], 3.0f);
        EXPECT_NEAR(timed.computeStrength(values, SingleAlly), 1000.0f, 0.01f);
    }
    // Every duration leaves a magnitude inside its range (0.16 to 0.8), so each is drawn.
    for (int d = 2; d <= 10; ++d) {
        EXPECT_TRUE(durationsSeen[static_cast<std::size_t>(d)]) << d;
    }
}

TEST(StrengthCalculation, StrengthIsTheProductOfValuesTimesFactorTimesTheGroup) {
    struct Case {
        std::vector<std::vector<float>> ranges;
        float factor;
        std::vector<float> values;
        Target target;
        float expected;
    };
    // With 4 and 0.4 the product is 1.6 * 625 = 1000, and a third value without a range is
    // ignored. Without ranges the factor 7 never applies, which leaves the group multiplier of 3.
    const Case cases[] = {
        {{{1, 100, 0}}, 1, {30}, AllEnemies, 90},
        {{{1, 300, 1}}, 2, {11}, Self, 22},
        {{{2, 10, 1}, {0.05f, 3, 0}}, 25, {4, 0.4f}, Everyone, 6000},
        {{{2, 10, 1}, {0.05f, 3, 0}}, 25, {4, 0.4f, 99}, SingleAlly, 1000},
        {{}, 7, {}, AllAllies, 3},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(calculation(c.ranges, c.factor).computeStrength(c.values, c.target),
                        c.expected);
    }
}

// The second range has no value to go with it, which throws instead of being taken as 1.
TEST(StrengthCalculation, TooFewValuesAreOutOfRange) {
    EXPECT_THROW(calculation({{1, 2, 0}, {1, 2, 0}}, 1).computeStrength({1}, Self),
                 std::out_of_range);
}

} // namespace

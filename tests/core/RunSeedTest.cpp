/*
 * Checks that one run seed decides three things: the shared random sequence, the engine used on
 * level-up, and the seed base of each new game. The controller is a single object for the whole
 * process, so the clock test holds only while no run seed has been set.
 */
#include "core/GameController.h"
#include "core/Random.h"

#include <gtest/gtest.h>

#include <ctime>
#include <random>
#include <vector>

namespace {

// Moves the shared sequence on by count values, so where it is called matters.
std::vector<int> draws(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(Random::next());
    }
    return values;
}

TEST(RunSeed, WithoutARunSeedNewGamesTakeTheClock) {
    GameController& controller = GameController::getInstance();
    const auto before = std::time(nullptr);
    const int seedBase = controller.nextSeedBase();
    EXPECT_GE(seedBase, before);
    EXPECT_LE(seedBase, std::time(nullptr));
}

TEST(RunSeed, RunSeedFixesTheSequenceTheLevelUpEngineAndEveryGamesSeedBase) {
    GameController& controller = GameController::getInstance();
    controller.seedRun(42u);
    const std::vector<int> sequence = draws(5);
    const auto engineDraw = controller.getRandomEngine()();
    const std::vector<int> bases = {controller.nextSeedBase(), controller.nextSeedBase(),
                                    controller.nextSeedBase()};

    // The first game takes the run seed itself, and each later one adds 1000.
    EXPECT_EQ(bases, (std::vector<int>{42, 1042, 2042}));
    Random::seed(42u);
    EXPECT_EQ(draws(5), sequence);
    EXPECT_EQ(engineDraw, std::minstd_rand0(42u)());

    // Seeding again starts the run over, games included.
    Random::seed(7u);
    controller.seedRun(42u);
    EXPECT_EQ(draws(5), sequence);
    EXPECT_EQ(controller.getRandomEngine()(), engineDraw);
    EXPECT_EQ(controller.nextSeedBase(), 42);
}

TEST(RunSeed, SeedZeroStillDrivesTheLevelUpEngine) {
    GameController& controller = GameController::getInstance();
    controller.seedRun(0u);
    // The engine cannot run from a zero state; it starts from 1 instead.
    EXPECT_EQ(controller.getRandomEngine()(), 16807u);
    // The step from 0 to 1 is the engine's alone; the seed base stays 0.
    EXPECT_EQ(controller.nextSeedBase(), 0);
}

} // namespace

/*
 * Keeps the depth and seed base of a run and builds the scene for a level, taking the render
 * target and size from the game controller at each call.
 */
#include "dungeon/DungeonConfiguration.h"

#include "core/GameController.h"
#include "scenes/SceneManagerDungeon.h"

DungeonConfiguration::DungeonConfiguration(int levelCount, int seedBase)
    : levelCount(levelCount), seedBase(seedBase) {}

DungeonConfiguration::~DungeonConfiguration() = default;

int DungeonConfiguration::getLevelCount() const {
    return levelCount;
}

SceneManager* DungeonConfiguration::createLevel(int level) {
    GameController& controller = GameController::getInstance();
    // Wraps like the 32-bit sum it stands for, instead of overflowing.
    const int seed = static_cast<int>(static_cast<unsigned>(level) + static_cast<unsigned>(seedBase));
    // With level 3 and seedBase 100 the seed is 103. The level is not compared with levelCount
    // here.
    return new SceneManagerDungeon(controller.getRenderTarget(), controller.getWidth(),
                                   controller.getHeight(), 30, 30, seed);
}

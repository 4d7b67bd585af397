/*
 * Holds a run's depth and seed base, and turns a level number into that level's seed and scene.
 */
#include "core/DungeonConfiguration.h"

#include "core/GameController.h"
#include "core/Scene.h"
#include "core/SceneFactory.h"

DungeonConfiguration::DungeonConfiguration(int levelCount, int seedBase)
    : levelCount(levelCount), seedBase(seedBase) {}

DungeonConfiguration::~DungeonConfiguration() = default;

int DungeonConfiguration::getLevelCount() const {
    return levelCount;
}

int DungeonConfiguration::getSeedBase() const {
    return seedBase;
}

int DungeonConfiguration::getSeed(int level) const {
    // Added as unsigned because signed overflow is undefined: level 1 on a base of 2147483647
    // comes out as -2147483648.
    return static_cast<int>(static_cast<unsigned>(level) + static_cast<unsigned>(seedBase));
}

std::unique_ptr<Scene> DungeonConfiguration::createLevel(int level) const {
    return GameController::getInstance().getSceneFactory().createDungeonLevel(
        mapWidth, mapHeight, getSeed(level), level);
}

#pragma once

#include <memory>

class Scene;

// The dungeon of one run: how deep it goes and how its levels are seeded.
class DungeonConfiguration {
public:
    static constexpr int mapWidth = 30;
    static constexpr int mapHeight = 30;

    DungeonConfiguration(int levelCount, int seedBase);
    virtual ~DungeonConfiguration();

    int getLevelCount() const;
    int getSeedBase() const;
    // The seed of a level (counted from 1): level + seedBase, wrapping like
    // the 32-bit sum it stands for.
    int getSeed(int level) const;
    // A new scene for the level, owned by the caller: a 30 by 30 cell map
    // generated from the level's seed, made by the controller's game.
    std::unique_ptr<Scene> createLevel(int level) const;

private:
    int levelCount;
    int seedBase;
};

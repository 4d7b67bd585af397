#pragma once

class SceneManager;

// The dungeon of one run: how deep it goes and how its levels are seeded.
class DungeonConfiguration {
public:
    DungeonConfiguration(int levelCount, int seedBase);
    virtual ~DungeonConfiguration();

    int getLevelCount() const;
    // A new scene for the level (counted from 1), owned by the caller: a
    // 30 by 30 cell map generated from the seed level + seedBase.
    SceneManager* createLevel(int level);

private:
    int levelCount;
    int seedBase;
};

#pragma once

#include "scenes/SceneManager.h"

// One dungeon level. For now an empty level that only remembers its seed: the
// map, its walking party and its events are still to come.
class SceneManagerDungeon : public SceneManager {
public:
    SceneManagerDungeon(sf::RenderTarget* target, int width, int height, int mapWidth,
                        int mapHeight, int seed);
    virtual ~SceneManagerDungeon();

    int getSeed() const;

protected:
    void onUpdate() override;

private:
    int seed;
};

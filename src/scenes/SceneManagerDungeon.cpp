#include "scenes/SceneManagerDungeon.h"

SceneManagerDungeon::SceneManagerDungeon(sf::RenderTarget* target, int width, int height,
                                         int /*mapWidth*/, int /*mapHeight*/, int seed)
    : SceneManager(target, width, height), seed(seed) {}

SceneManagerDungeon::~SceneManagerDungeon() = default;

int SceneManagerDungeon::getSeed() const {
    return seed;
}

void SceneManagerDungeon::onUpdate() {}

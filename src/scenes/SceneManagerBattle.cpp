#include "scenes/SceneManagerBattle.h"

#include "rules/Entity.h"

#include <memory>

SceneManagerBattle::SceneManagerBattle(sf::RenderTarget* target, int width, int height)
    : SceneManager(target, width, height) {}

SceneManagerBattle::~SceneManagerBattle() {
    for (Entity* enemy : enemies) {
        delete enemy;
    }
}

void SceneManagerBattle::addEnemy(Entity* enemy) {
    std::unique_ptr<Entity> owned(enemy);
    enemies.push_back(enemy);
    owned.release();
}

const std::vector<Entity*>& SceneManagerBattle::getEnemies() const {
    return enemies;
}

void SceneManagerBattle::finishTurn() {}

void SceneManagerBattle::onUpdate() {}

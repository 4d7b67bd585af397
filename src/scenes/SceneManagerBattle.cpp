#include "scenes/SceneManagerBattle.h"

#include "rules/Entity.h"

SceneManagerBattle::SceneManagerBattle(sf::RenderTarget* target, int width, int height)
    : SceneManager(target, width, height) {}

SceneManagerBattle::~SceneManagerBattle() = default;

void SceneManagerBattle::addEnemy(std::unique_ptr<Entity> enemy) {
    enemies.push_back(std::move(enemy));
}

std::vector<Entity*> SceneManagerBattle::getEnemies() const {
    std::vector<Entity*> list;
    for (const auto& enemy : enemies) {
        list.push_back(enemy.get());
    }
    return list;
}

void SceneManagerBattle::addAnimation(Animation* animation) {
    SceneManager::addAnimation(animation);
}

void SceneManagerBattle::finishTurn() {}

void SceneManagerBattle::onUpdate() {}

#include "scenes/SceneManagerBattle.h"

#include "core/GameController.h"
#include "rules/Entity.h"
#include "rules/Party.h"
#include "rules/PartyMember.h"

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

std::vector<Entity*> SceneManagerBattle::getActiveParticipants() {
    std::vector<Entity*> participants;
    GameController& controller = GameController::getInstance();
    if (auto* battle = dynamic_cast<SceneManagerBattle*>(controller.getActiveScene())) {
        participants = battle->getEnemies();
    }
    if (Party* party = controller.getParty()) {
        const auto& formation = party->getFormation();
        participants.insert(participants.end(), formation.begin(), formation.end());
    }
    return participants;
}

/*
 * Moves a figure across the map and turns contact with the party into a battle. Each call of
 * checkTrigger picks a direction if one is due, walks, and only then tests for contact, so a
 * figure that steps into the party sets off the event in the same frame. The walking time drives
 * the turns: it starts above walkDuration, which forces a choice on the first call.
 */
#include "dungeon/MapEventEnemy.h"

#include "core/GameController.h"
#include "core/Random.h"
#include "dungeon/Map.h"
#include "rules/Entity.h"
#include "scenegraph/Node.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

const float quarterTurn = 0.5f * 3.14159265358979f;

} // namespace

MapEventEnemy::MapEventEnemy(Map* map, Node* node, float speed, Encounter encounter)
    : MapEvent(false), node(node), map(map), walkDirection(0.f, 0.f), speed(speed),
      walkTime(walkDuration + 1.f), encounter(std::move(encounter)) {}

MapEventEnemy::~MapEventEnemy() = default;

bool MapEventEnemy::checkTrigger(const sf::FloatRect& partyBounds, int /*facing*/, float dt) {
    if (walkTime > walkDuration) {
        chooseDirection();
    }
    walkTime += dt;
    walk(dt);
    return overlaps(node->getGlobalBounds(), partyBounds);
}

void MapEventEnemy::chooseDirection() {
    walkTime = 0.f;
    // Gives 0, 90, 180 or 270 degrees. As y grows downwards, these mean right, down, left and up.
    const float angle = static_cast<float>(Random::next() % 4) * quarterTurn;
    walkDirection = sf::Vector2f(std::cos(angle), std::sin(angle));
}

void MapEventEnemy::walk(float dt) {
    const sf::Vector2f step = walkDirection * (speed * dt);
    sf::FloatRect ahead = node->getGlobalBounds();
    ahead.left += step.x;
    ahead.top += step.y;
    // Only the position after the step is tested, not the way to it. A blocked figure stays put,
    // and the added duration ends its walk: 0.1 seconds walked become 3.1, which is above the
    // limit of 3.
    if (map->collides(ahead)) {
        // Blocked: turn in the next frame.
        walkTime += walkDuration;
    } else {
        node->translate(step.x, step.y);
    }
}

void MapEventEnemy::trigger() {
    std::vector<std::unique_ptr<Entity>> created = encounter.createEnemies();
    // The battle takes them over.
    std::vector<Entity*> enemies;
    for (auto& enemy : created) {
        enemies.push_back(enemy.release());
    }
    GameController::getInstance().startBattle(enemies);
    // This event ends through the done flag; the base trigger is not called, so isTriggered stays
    // false.
    setDone();
    if (node != nullptr && node->getParent() != nullptr) {
        node->getParent()->removeChild(node);
    }
    // From here on getNode returns null, and checkTrigger, which uses the figure unchecked, must
    // not be called again.
    node = nullptr;
}

const Encounter& MapEventEnemy::getEncounter() const {
    return encounter;
}

Node* MapEventEnemy::getNode() const {
    return node;
}

sf::Vector2f MapEventEnemy::getWalkDirection() const {
    return walkDirection;
}

#pragma once

#include "dungeon/MapEvent.h"
#include "enemies/Encounter.h"

#include <SFML/System/Vector2.hpp>

class Map;
class Node;

// A wandering enemy: its figure walks straight on and turns at random every
// few seconds, or at once when the way ahead is blocked. Touching the party
// starts a battle against the enemies of its encounter (two bats unless the
// spawner drew another one for its level); the figure then leaves the map.
class MapEventEnemy : public MapEvent {
public:
    static constexpr float walkDuration = 3.f;

    // Neither the map nor the figure is owned; the figure belongs to the
    // scene's tree until the enemy starts its battle. A new enemy picks its
    // first direction in its first frame.
    MapEventEnemy(Map* map, Node* node, float speed, Encounter encounter = Encounter());
    virtual ~MapEventEnemy();

    // Walks the figure, then tells whether it touches the party.
    bool checkTrigger(const sf::FloatRect& partyBounds, int facing, float dt) override;
    // Starts the battle against the encounter's enemies, made now, and
    // removes the figure from its tree.
    void trigger() override;

    const Encounter& getEncounter() const;
    Node* getNode() const;
    sf::Vector2f getWalkDirection() const;

private:
    void chooseDirection();
    void walk(float dt);

    Node* node;
    Map* map;
    sf::Vector2f walkDirection;
    float speed;
    float walkTime;
    Encounter encounter;
};

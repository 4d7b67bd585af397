#pragma once

class Entity;

// Builds the opponents of a battle by type. Type 0, the bat, is the only one.
class EnemyFactory {
public:
    virtual ~EnemyFactory();

    // A new enemy, owned by the caller, with the entity's default team.
    // Throws InvalidArgumentException for an unknown type.
    static Entity* create(int type);
};

#pragma once

class Entity;

// Builds the opponents of a battle by type (see EnemyKind): type 0 is the
// bat, 1 the cave spider, 2 the sporeling and 3 the stone warden, the
// guardian of the deepest level. Each is an Enemy.
class EnemyFactory {
public:
    virtual ~EnemyFactory();

    // The enemy as the first dungeon level has it: create(type, 1).
    static Entity* create(int type);
    // A new enemy, owned by the caller, with the entity's default team, its
    // attributes, experience reward and skills grown for the dungeon level.
    // Throws InvalidArgumentException for an unknown type ("Cannot create
    // Enemy with Type: " and the type) and for a level outside 1 to
    // EnemyKind::maxDungeonLevel.
    static Entity* create(int type, int dungeonLevel);
};

#pragma once

#include "rules/Entity.h"

// An opponent made by the enemy factory: an entity that remembers its type
// and the dungeon level it was made for, so that those who show or sound a
// battle can tell a bat from a spider.
class Enemy : public Entity {
public:
    Enemy(int type, int dungeonLevel, int experienceReward);
    virtual ~Enemy();

    int getType() const;
    int getDungeonLevel() const;

private:
    int type;
    int dungeonLevel;
};

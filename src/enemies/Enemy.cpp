/*
 * Stores the type and level an enemy was made with and passes its experience reward to Entity.
 */
#include "enemies/Enemy.h"

Enemy::Enemy(int type, int dungeonLevel, int experienceReward)
    : Entity(experienceReward), type(type), dungeonLevel(dungeonLevel) {}

Enemy::~Enemy() = default;

int Enemy::getType() const {
    return type;
}

int Enemy::getDungeonLevel() const {
    return dungeonLevel;
}

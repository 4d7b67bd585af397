#pragma once

#include <vector>

class Entity;

// Where a battle's animations play (AnimationFactory's kinds): the battle
// scene turns each request into an animation over the fighters' figures.
// A battle without a window has nobody to show them to.
class BattleAnimations {
public:
    virtual ~BattleAnimations();

    // Over the target: a plain attack.
    virtual void play(int kind, Entity* target) = 0;
    // Over the average centre of the targets: an effect of a skill.
    virtual void play(int kind, const std::vector<Entity*>& targets) = 0;
};
